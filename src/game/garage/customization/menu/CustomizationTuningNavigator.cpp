/*
 * Switches between the tuning and customization UIs with two buttons, one of them chosen at a
 * time. A tap asks BottomPanelController for the matching UI and then has Choose swap the looks of
 * the two, while OnPanelActive shows or hides the whole switch.
 */
#include "game/garage/customization/menu/CustomizationTuningNavigator.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/screens/garage/BottomPanelController.h"

namespace tarnline {
namespace {

constexpr float otherSideAlpha = 0.5f;

// The chosen side cannot be tapped again; the other is dimmed to half alpha but takes taps.
void Choose(Button& chosen, Button& other) {
    chosen.interactable = false;
    chosen.GetComponent<Image>()->color = Color(1, 1, 1, 1);
    other.interactable = true;
    other.GetComponent<Image>()->color = Color(1, 1, 1, otherSideAlpha);
}

}  // namespace

CONTENT_TYPE(CustomizationTuningNavigator);

void CustomizationTuningNavigator::Describe(Fields& fields) {
    fields("tuningButton", tuningButton)("customizationButton", customizationButton)("leaveButton", leaveButton);
    fields.Check(tuningButton && customizationButton && leaveButton, "needs all three buttons");
}

void CustomizationTuningNavigator::Start() {
    ActivatePanel(false);
    tuningButton->onClick.Add(this, &CustomizationTuningNavigator::OpenTuningMenu);
    customizationButton->onClick.Add(this, &CustomizationTuningNavigator::OpenCustomizationMenu);
    // Needed here because ActivatePanel(false) returns before it chooses a side.
    Choose(*customizationButton, *tuningButton);
}

void CustomizationTuningNavigator::ActivatePanel(bool isActive) {
    GetComponent<CanvasGroup>()->SetShown(isActive);
    // Hiding leaves both sides as they are; the next showing starts on customization again, even
    // if tuning was chosen last.
    if (!isActive) return;
    Choose(*customizationButton, *tuningButton);
    leaveButton->SetActive(true);
}

void CustomizationTuningNavigator::OpenTuningMenu() {
    BottomPanelController::TriggerActivateTuningUI();
    Choose(*tuningButton, *customizationButton);
    leaveButton->SetActive(false);
}

void CustomizationTuningNavigator::OpenCustomizationMenu() {
    BottomPanelController::TriggerActivateCustomizationUI();
    // Also brings back the leave button that OpenTuningMenu hid.
    ActivatePanel(true);
}

}  // namespace tarnline
