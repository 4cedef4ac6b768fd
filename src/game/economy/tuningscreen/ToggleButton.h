#pragma once

#include "game/economy/tunings/Quest.h"

namespace tarnline {

/// The switch of a completed tuning whose part can be taken off. It is stored for each league, and starts on.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the switch if the tuning has one.
    void Init(std::shared_ptr<const Quest> tuning);
    void SetActive(bool active) { gameObject->SetActive(active); }
    /// Tells the car how the switch of a completed tuning stands.
    void LoadToggleStatus();

    int questID = -1;
    /// What the switch sends to the car when on and when off, and what it sent last. -1 for a tuning without a switch.
    int toggleOnID = -1;
    int toggleOffID = -1;
    int toggleCurrentID = -1;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { ChangeToggleStatus(); }
    bool IsOn() const;
    void ClickButton();
    void ChangeToggleStatus();

    // Side by side in a layout, where they change places.
    Handle<Transform> image;
    Handle<Text> text;
    Handle<Button> button;

    std::shared_ptr<const Quest> quest;
    std::string key;
};

}  // namespace tarnline
