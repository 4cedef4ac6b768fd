/*
 * Drives the calendar from start-up to the end of a cycle. A routine waits for a connection and a
 * synchronized clock, finds the view, has the event manager build its status, and only then lets
 * the frame updates through. From there each frame moves the status on first and then hands it to
 * the view. Claims and restarts come in as events, change the status and redraw the cells.
 */
#include "game/rewards/daily/DailyRewardsSceneManager.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/rewards/clock/NtpDateTime.h"
#include "game/rewards/clock/ZTTimeAPI.h"
#include "game/rewards/daily/DailyRewardsEventManager.h"
#include "game/rewards/daily/DailyRewardsSampleView.h"

namespace tarnline {
namespace {

constexpr float settleSeconds = 0.33f;
constexpr float offlineRetrySeconds = 1.5f;

}  // namespace

CONTENT_TYPE(DailyRewardsDataController);
CONTENT_TYPE(DailyRewardsSceneManager);

bool DailyRewardsSceneManager::noConnection() {
    return !NtpDateTime::ConnectionEnabled();
}

DateTime DailyRewardsSceneManager::CurrentTime() {
    return NtpDateTime::Instance()->Now();
}

void DailyRewardsSceneManager::Describe(Fields& fields) {
    using Self = DailyRewardsSceneManager;
    fields("noInternetConnectionPanel", noInternetConnectionPanel);
    fields.Action("OpenDailyRewardScreen", this, &Self::OpenDailyRewardScreen);
    fields.Action("NoInternetConnectionButtonCallback", this, &Self::NoInternetConnectionButtonCallback);
    fields.Action("TryAgain", this, &Self::TryAgain);
}

void DailyRewardsSceneManager::Awake() {
    eventManager = GetComponent<DailyRewardsEventManager>();
    timeAPI = GetComponent<ZTTimeAPI>();
    dateTime = GetComponent<NtpDateTime>();
}

void DailyRewardsSceneManager::OnEnable() {
    Listen(EventManager::OnClaimDailyReward, &DailyRewardsSceneManager::Claim);
    Listen(EventManager::OnRefreshDailyReward, &DailyRewardsSceneManager::RestartCycle);
}

Routine DailyRewardsSceneManager::Initialize() {
    co_await Seconds(settleSeconds);
    while (noConnection()) co_await Seconds(offlineRetrySeconds);
    // Being online is not enough: the status built below compares stored times with the clock, so
    // the clock must have its network time first.
    co_await WaitUntil([] { return NtpDateTime::Instance()->DateSynchronized(); });

    sceneView = DailyRewardsSampleView::instance;
    if (!sceneView) {
        Log::Error("The calendar has no DailyRewardsSampleView to show it.");
        co_return;
    }
    eventManager->SetupStatus();
    // With no usable calendar the routine ends here and `initialized` stays false, so frames and
    // claims are ignored from then on.
    if (!eventManager->isEventReady()) co_return;

    Log::Info("Server Time : " + CurrentTime().ToString());
    ShowStatus();
    UpdateCalendar();
    Log::Info("Initialization complete.");
    // Set last, because `Update` and `Claim` use the view and the status without testing them, and
    // rely on this flag instead.
    initialized = true;
}

void DailyRewardsSceneManager::TryAgain() {
    // A retry counts only before the set-up is done and while offline. Once online, the routine
    // already waiting goes on by itself.
    if (initialized || !noConnection()) return;
    // The old routine is stopped first, or two would set up the calendar side by side.
    initialization.Stop();
    initialization = StartCoroutine(Initialize());
}

// While the clock synchronizes anew it reads the device's time, which must open nothing.
bool DailyRewardsSceneManager::IsRunning() const {
    return initialized && !noConnection() && NtpDateTime::Instance()->DateSynchronized();
}

void DailyRewardsSceneManager::Update() {
    if (!IsRunning()) return;
    eventManager->UpdateRewardsStatus();
    // The status is still moved on after the end, since that is what asks for the next cycle; only
    // the view is left alone.
    if (eventManager->isEnded()) return;
    sceneView->UpdateTimers(*eventManager);
    // No event tells that a day has opened, so the cells are redrawn in each frame while one can
    // be claimed.
    if (eventManager->isClaimableNow()) sceneView->UpdateStatus(*eventManager);
}

void DailyRewardsSceneManager::OpenDailyRewardScreen() {
    if (IsRunning()) {
        UIEventManager::instance->OpenDailyRewards();
    } else {
        noInternetConnectionPanel->SetActive(true);
    }
}

void DailyRewardsSceneManager::UpdateCalendar() {
    // The cells read the event manager's status, so it is brought up to date before they are
    // drawn.
    eventManager->UpdateRewardsStatus();
    sceneView->UpdateStatus(*eventManager);
}

// Draws nothing, whatever the name suggests: it only clears the first-visit mark in the current
// status.
void DailyRewardsSceneManager::ShowStatus() {
    eventManager->MarkFirstVisitComplete();
}

Routine DailyRewardsSceneManager::ClaimPressed() {
    co_await DailyRewardsEventManager::ClaimDailyReward();
    ShowStatus();
}

Routine DailyRewardsSceneManager::OpenEventPressed() {
    if (!eventManager->isEventReady()) co_return;
    if (eventManager->isEnded()) co_await DailyRewardsEventManager::Demonstration_StartNextMonth();
    ShowStatus();
}

void DailyRewardsSceneManager::Claim(int day) {
    if (!initialized) return;
    eventManager->OnClaim(day);
    UpdateCalendar();
    // `Update` stops short of the badge once the cycle has ended, so it has to be hidden here.
    if (eventManager->isEnded()) sceneView->OnDailyRewardsEnded();
}

void DailyRewardsSceneManager::RestartCycle() {
    eventManager->RefreshDailyRewardsEventStatus();
    UpdateCalendar();
}

}  // namespace tarnline
