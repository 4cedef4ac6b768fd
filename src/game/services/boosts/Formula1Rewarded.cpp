/*
 * Runs the formula car's offer as a loop of countdown, free car and timed run. A press ends in
 * SetReward, straight away for a free car or a spent ticket and otherwise through the advert's
 * callback, and StartF1Car then begins the run. The flags inProgress, driving and isFree keep the
 * two routines from overlapping, so whatever stops a routine early must also put its flag right.
 * At the end of a run the car stops being free and a new countdown begins.
 */
#include "game/services/boosts/Formula1Rewarded.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/NumberText.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/guide/Step7.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/BoostClock.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/boosts/UIRewardedController.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float openingSeconds = 1;
/// Before each countdown, and after it.
constexpr float pauseSeconds = 0.5f;

bool IsCustomizing() {
    return CustomizationManager::Instance->IsCustomizationEnabled;
}

}  // namespace

CONTENT_TYPE(Formula1Rewarded);

// Minutes get a fixed leading zero and no padding of their own, so 90 gives 01:30, and the width
// holds for times under ten minutes.
std::string Formula1Rewarded::GetTimerText(int seconds) {
    return fmt::format("0{}:{:02}", seconds / 60, seconds % 60);
}

void Formula1Rewarded::Describe(Fields& fields) {
    fields("area", area)("timerArea", timerArea)("uiRewardedButton", uiRewardedButton);
    fields("f1FreeTimer", f1FreeTimer)("f1RewardTimer", f1RewardTimer)("timerFill", timerFill);
    fields("freeObject", freeObject)("readyObject", readyObject);
    fields("f1FreeTime", f1FreeTime)("rewardF1Time", rewardF1Time);
    fields.Check(f1FreeTime >= 0 && rewardF1Time > 0, "a run must take some time, and no countdown is negative");
    fields.Action("F1Button", this, &Formula1Rewarded::F1Button);
}

void Formula1Rewarded::Awake() {
    if (!instance) instance = this;
}

void Formula1Rewarded::OnEnable() {
    Listen(EventManager::OnSceneLoadedUnique, &Formula1Rewarded::EventManager_OnSceneLoadedUnique);
    Listen(UIEventManager::OnGameStart, &Formula1Rewarded::UIEventManager_OnGameStart);
    Listen(uiRewardedButton->OnRewardedButtonClicked, &Formula1Rewarded::UiRewardedButton_OnRewardedButtonClicked);
    Listen(uiRewardedButton->OnButtonClicked, [] { UIRewardedController::instance->CloseOtherRewarded(); });
}

void Formula1Rewarded::EventManager_OnSceneLoadedUnique(Scenes scene) {
    // With no previous scene, the opening is left to UIEventManager_OnGameStart.
    if (SceneController::instance->GetPrevScene() == Scenes::NONE) return;
    if (scene == Scenes::DRAG) {
        area->Initialize();
    } else if (!RateUsPanel::IsFirstTime()) {
        ButtonOpener();
    }
}

void Formula1Rewarded::UIEventManager_OnGameStart() {
    // The flag is set only once IsFirstTime is false, because the && stops before the exchange;
    // earlier taps do not use up the opening.
    if (!RateUsPanel::IsFirstTime() && !std::exchange(firstTime, true)) ButtonOpener();
}

void Formula1Rewarded::ButtonOpener() {
    if (IsCustomizing()) return;
    Invoke(&Formula1Rewarded::OpenButton, openingSeconds);
    if (!isFree) Invoke(&Formula1Rewarded::StartF1FreeCounter, openingSeconds);
}

void Formula1Rewarded::OpenButton() {
    // Asked again because this also runs a second after ButtonOpener, when the menu may have
    // opened or a run begun.
    if (IsCustomizing() || driving) return;
    timerArea->Hide();
    area->Show();
}

void Formula1Rewarded::OpenTimer() {
    if (IsCustomizing()) return;
    area->Hide();
    timerArea->Show();
}

void Formula1Rewarded::CloseAll(bool immediately) {
    for (const Handle<UIDynamicArea>& each : {area, timerArea}) immediately ? each->Initialize() : each->Hide();
}

void Formula1Rewarded::StartF1FreeCounter() {
    // Requests may overlap: both the end of a run and ButtonOpener ask for a countdown, and the
    // second must not restart it.
    if (inProgress || driving || isFree) return;
    StopAllCoroutines();
    StartCoroutine(FreeCarRoutine());
}

Routine Formula1Rewarded::FreeCarRoutine() {
    inProgress = true;
    f1FreeTimer->SetText(GetTimerText(f1FreeTime));
    co_await Seconds(pauseSeconds);
    // With 30 the loop waits thirty full seconds and then half a second on 00:00, so with the
    // pause before it the car is free after 31 s.
    for (int left = f1FreeTime; left >= 0; --left) {
        f1FreeTimer->SetText(GetTimerText(left));
        co_await Seconds(left > 0 ? 1 : pauseSeconds);
    }
    f1FreeTimer->SetText("GET");
    SetFree(true);
    inProgress = false;
    if (GeneralSettings::Instance()->JessicaTutorialAB()) Step7::StartExternalStep();
}

void Formula1Rewarded::SetFree(bool free) {
    isFree = free;
    freeObject->SetActive(!free);
    readyObject->SetActive(free);
    free ? uiRewardedButton->TicketDisable() : uiRewardedButton->TicketActive();
}

void Formula1Rewarded::UiRewardedButton_OnRewardedButtonClicked(bool ticketUsed) {
    if (driving) return;
    if (!ticketUsed && !isFree) {
        placement::ShowForBoost("F1_Rewarded", {this, &Formula1Rewarded::SetReward});
        AnalyticsManager::Instance->TimerRewardedEvent();
        return;
    }
    SetReward();
    AnalyticsManager::Instance->TimerFreeEvent();
    // isFree still holds here, since only the end of the run clears it.
    if (isFree) AnalyticsManager::Instance->InteractionEvent("F1_NON_RW");
}

void Formula1Rewarded::F1Button() {
    if (isFree) {
        SetReward();
        AnalyticsManager::Instance->TimerFreeEvent();
    } else {
        BrisqAdController::Instance->ShowRewarded({this, &Formula1Rewarded::SetReward});
        AnalyticsManager::Instance->TimerRewardedEvent();
    }
}

void Formula1Rewarded::SetReward() {
    StartF1Car();
    EventManager::instance->TuningButtonActivate(false);
}

void Formula1Rewarded::StartF1Car() {
    // A second reward during a run is dropped here, not added to its time.
    if (std::exchange(driving, true)) return;
    // Stopping the countdown skips its own reset, and a flag left true would make
    // StartF1FreeCounter refuse from then on.
    inProgress = false;
    StopAllCoroutines();
    CancelInvoke();
    EventManager::instance->StartReward(RewardedType::F1);
    EventManager::instance->F1Activated(true);
    StartCoroutine(Formula1Routine());
}

void Formula1Rewarded::ShowTimeLeft(float seconds) {
    f1RewardTimer->SetText(seconds > 0 ? FormatPattern(seconds, "F1") : "0");
    if (timerFill) timerFill->fillAmount = seconds / static_cast<float>(rewardF1Time);
}

Routine Formula1Rewarded::Formula1Routine() {
    const auto whole = static_cast<float>(rewardF1Time);
    ShowTimeLeft(whole);
    OpenTimer();
    co_await Seconds(pauseSeconds);
    // AfterBoostTick lands on whole tenths, so 20 s goes to 19.9, 19.8 and on to exactly 0 in 200
    // steps.
    for (float left = whole; left > 0; left = AfterBoostTick(left)) {
        ShowTimeLeft(left);
        co_await Seconds(boostTickSeconds);
    }
    ShowTimeLeft(0);
    co_await Seconds(pauseSeconds);

    timerArea->Hide();
    // Both driving and isFree must be cleared before StartF1FreeCounter, which returns while
    // either is set.
    driving = false;
    SetFree(false);
    EventManager::instance->EndReward(RewardedType::F1);
    EventManager::instance->F1Activated(false);
    StartF1FreeCounter();
    EventManager::instance->TuningButtonActivate(true);
}

}  // namespace tarnline
