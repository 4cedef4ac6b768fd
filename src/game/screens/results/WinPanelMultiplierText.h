#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// One label of a multiplier strip. It swells and takes colour while the arrow is in its zone.
class WinPanelMultiplierText : public Component {
public:
    void Describe(Fields& fields) override;

    /// Followed by "x".
    void SetText(std::string_view value);
    void Activate() { Become(targetScale, targetColor); }
    void Deactivate() { Become(startScale, Color::white); }

private:
    void Awake() override;
    void OnEnable() override;
    void Become(Vec3 scale, Color color);

    Color targetColor;
    Vec3 startScale{1.2f};
    Vec3 targetScale{1.8f};

    Handle<Text> myText;
    Tween scaleTween;
};

}  // namespace tarnline
