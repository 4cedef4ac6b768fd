/*
 * Reacts to the start and end of rewards so that the boosts and the formula car do not compete for
 * the screen. A boost puts the formula car's button away until the last boost ends, while a
 * formula run clears the other buttons until EndFormulaRun brings them back. f1Active stays set
 * through that run and through the wait for the customization menu to close, and keeps
 * SetRewardedButtonsActivity from showing the race button too early.
 */
#include "game/services/boosts/UIRewardedController.h"

#include "game/core/events/EventManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/boosts/Formula1Rewarded.h"

namespace tarnline {

CONTENT_TYPE(UIRewardedController);

void UIRewardedController::Describe(Fields& fields) {
    fields("income", income)("speed", speed)("tire", tire)("formulaRewarded", formulaRewarded);
    fields("raceButton", raceButton)("formulaRewardedButton", formulaRewardedButton);
}

void UIRewardedController::Awake() {
    if (!instance) instance = this;
}

void UIRewardedController::OnEnable() {
    Listen(EventManager::OnRewardStarted, &UIRewardedController::EventManager_OnRewardStarted);
    Listen(EventManager::OnRewardEnded, &UIRewardedController::EventManager_OnRewardEnded);
}

void UIRewardedController::EventManager_OnRewardStarted(RewardedType type) {
    if (CustomizationManager::Instance->IsCustomizationEnabled) return;
    if (type != RewardedType::F1) {
        CloseF1();
        return;
    }
    f1Active = true;
    CloseOtherRewarded();
}

void UIRewardedController::EventManager_OnRewardEnded(RewardedType type) {
    if (type == RewardedType::F1) {
        StartCoroutine(EndFormulaRun());
    } else if (!CustomizationManager::Instance->IsCustomizationEnabled && !IsAny2xRewActive()) {
        // A boost clears isRunning before it reports its end, so it does not count itself here,
        // and with two boosts running only the second end opens the button.
        formulaRewarded->OpenButton();
    }
}

Routine UIRewardedController::EndFormulaRun() {
    // A move to another league lets the player into the menu during a run. Its end must not be lost there, or the race
    // button would never come back.
    co_await WaitUntil([] { return !CustomizationManager::Instance->IsCustomizationEnabled; });
    Log::Error("Show Race");
    raceButton->Show();
    for (const auto& timer : Timers()) timer->OpenButtonF1Ended();
    // Opens the button a second later; its request for a countdown does nothing if one already
    // runs.
    formulaRewarded->ButtonOpener();
    f1Active = false;
    // The motorcycle's league has no customization to come back to.
    BottomPanelController::Instance->ShowCustomizationButtonWhereItDresses();
}

void UIRewardedController::SetRewardedButtonsActivity(bool state) {
    if (!state) {
        for (const auto& timer : Timers()) timer->CloseButtonCustomizationStarted();
        raceButton->Hide();
        formulaRewardedButton->Hide();
        return;
    }
    // During a formula run both stay hidden, as EndFormulaRun brings them back itself.
    if (!RateUsPanel::IsFirstTime() && !f1Active) {
        raceButton->Show();
        formulaRewardedButton->Show();
    }
    for (const auto& timer : Timers()) timer->OpenButtonCustomizationEnded();
    Log::Error("Show Race");
}

void UIRewardedController::CloseF1() {
    CloseF1Button();
    // Drops both calls that ButtonOpener may have queued, the opening and the start of the
    // countdown; a countdown already running goes on.
    formulaRewarded->ClearInvoke();
}

void UIRewardedController::CloseF1Button() {
    formulaRewarded->CloseAll(false);
}

void UIRewardedController::CloseOtherRewarded() {
    raceButton->Hide();
    for (const auto& timer : Timers()) timer->CloseButtonF1Started();
    BottomPanelController::Instance->SetCustomizationButtonActivity(false);
}

void UIRewardedController::CheckRewardeds() {
    formulaRewarded->OpenButton();
}

bool UIRewardedController::IsAny2xRewActive() const {
    return income->isRunning || speed->isRunning || tire->isRunning;
}

}  // namespace tarnline
