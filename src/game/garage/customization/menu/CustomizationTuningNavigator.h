#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The switch between the tuning list and the customization menu, which one group of installs has.
class CustomizationTuningNavigator : public Component {
public:
    static inline Event<bool> OnPanelActive;
    /// Shows the switch, on its customization side, or hides it.
    static void TriggerPanelActive(bool isActive) { OnPanelActive(isActive); }

    void Describe(Fields& fields) override;

    void OpenTuningMenu();
    void OpenCustomizationMenu();

private:
    void OnEnable() override { Listen(OnPanelActive, &CustomizationTuningNavigator::ActivatePanel); }
    void Start() override;
    void ActivatePanel(bool isActive);

    Handle<Button> tuningButton;
    Handle<Button> customizationButton;
    /// The menu's way out. The tuning list has its own.
    Handle<GameObject> leaveButton;
};

}  // namespace tarnline
