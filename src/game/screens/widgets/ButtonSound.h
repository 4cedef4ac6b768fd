#pragma once

#include "game/Prelude.h"
#include "game/presentation/AudioClipType.h"

namespace tarnline {

/// The click of a button: its own, or the nearest one above.
class ButtonSound : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whatever `canPlay` says.
    void PlayButtonSound();

private:
    void Awake() override;
    void Start() override;

    bool canPlay = true;
    Handle<Button> myButton;
    AudioClipType clipType = AudioClipType::Button;
};

}  // namespace tarnline
