/*
 * Pays for the time the player was away. Awake measures the absence once, before anything here
 * writes a new time, and then waits for the loading event. MyStart takes one of two paths: after a
 * long enough absence, and not on a first start, AdReadyRoutine waits for a fitting moment and
 * shows the panel; otherwise TimerRoutine begins at once. Yes and No both end in Pay, which pays a
 * single time and then starts TimerRoutine. That loop overwrites the stored time, so it must not
 * start before the offer is settled.
 */
#include "game/economy/offline/OfflineEarningController.h"

#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/text/NumberFormatter.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/offline/TimeAway.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr StoredInt firstStart{"oeckey", 1};
constexpr StoredInt guideCompleted{"JTutorialCompleted"};

constexpr float minOfflineMinutes = 30;
constexpr int advertMultiplier = 3;
constexpr float saveSeconds = 60;
constexpr float leagueSettleSeconds = 1;

// Beside the clock's parts, which cannot tell one month from the next: the latest time that a save has seen, in
// seconds since 1970-01-01 UTC, as text so that it outlasts 2038.
constexpr std::string_view latestSaveKey = "OfflineLatestSave";

std::string ClockKey(std::string_view name) {
    return fmt::format("Offline {}", name);
}

// Empty when nothing is stored under the key or its text is not a whole number; the time away is
// then worked out from day, hour and minute alone.
std::optional<int64_t> StoredLatestSave() {
    if (!Prefs::HasKey(latestSaveKey)) return std::nullopt;
    return ParseSeconds(Prefs::GetString(latestSaveKey));
}

bool IsMainLeague() {
    const Leagues kind = LeagueManager::instance->currentLeague->League;
    return kind != Leagues::Event_Dyno && kind != Leagues::Event_Motor;
}

}  // namespace

CONTENT_TYPE(OfflineEarningController);

bool OfflineEarningController::FirstTime() {
    return firstStart.Get() == 1;
}

int OfflineEarningController::JSTutorialCheck() {
    return guideCompleted.Get();
}

float OfflineEarningController::GetFloat(std::string_view name) {
    return Prefs::GetFloat(ClockKey(name));
}

void OfflineEarningController::SetFloat(std::string_view name, float value) {
    Prefs::SetFloat(ClockKey(name), value);
}

void OfflineEarningController::Describe(Fields& fields) {
    fields("_yes", _yes)("_no", _no)("rewardedButton", rewardedButton)("area", area);
    fields("fillImage", fillImage)("_rewardText", _rewardText)("_timerText", _timerText)("_timeNames", _timeNames);
}

void OfflineEarningController::Awake() {
    if (!Instance) Instance = this;
    _canvasGroup = GetComponent<CanvasGroup>();
    _canvasGroup->SetShown(false);
    CalculateDifference();
    area->Initialize();
    EventManager::OnLoadingComplete.Add(this, &OfflineEarningController::MyStart);
    EventManager::OnLeagueLoaded.Add(this, &OfflineEarningController::LeagueLoadAdapter);
}

void OfflineEarningController::OnEnable() {
    Listen(_no->onClick, &OfflineEarningController::No);
    Listen(rewardedButton->OnRewardedButtonClicked, &OfflineEarningController::RewardedButton_OnRewardedButtonClicked);
    Listen(rewardedButton->OnButtonClicked, [this] { HandleButtons(false); });
}

void OfflineEarningController::CalculateDifference() {
    const auto& [day, hour, minute] = _timeNames;
    // The phone's clock: the time server has not answered when the garage wakes, and may never on a phone that is
    // offline. The latest save is what keeps a clock set back and forward again from paying twice.
    const SavedTime saved{{GetFloat(day), GetFloat(hour), GetFloat(minute)}, StoredLatestSave()};
    timeDifference = MinutesAway(saved, Clock::UtcNow(), Clock::LocalNow());
}

bool OfflineEarningController::CheckReward() const {
    return timeDifference >= minOfflineMinutes;
}

// An income of 1 and no tunings leave the bare number of ticks: 90 minutes give 30.
float OfflineEarningController::GetMultiplier() const {
    return static_cast<float>(OfflineReward(1, timeDifference, 0));
}

double OfflineEarningController::CalculateReward() const {
    const auto tunings = LeagueManager::instance->currentLeague->QuestSettings();
    return OfflineReward(UpgradeSettings::GetData().incomeUpgrade.currentValue, timeDifference,
                         tunings ? tunings->factors->OfflineEarningFactor() : 0);
}

void OfflineEarningController::MyStart() {
    if (_adReadyRoutine || _timerRoutine) return;
    // Full at the cap of 180 minutes, so 90 minutes fill half. The "/3h" below names the same cap
    // and has to change with it.
    fillImage->fillAmount = timeDifference / maxOfflineMinutes;
    _rewardText->SetText(fmt::format("{:>5}", NumberFormatter::GetFormattedText(CalculateReward(), "F2")));
    _timerText->SetText(NumberFormatter::GetFormattedTime(timeDifference) + "/3h");

    // No time was saved before a first start, so there is no absence to pay for, whatever the
    // difference says.
    if (CheckReward() && !FirstTime()) {
        _adReadyRoutine = StartCoroutine(AdReadyRoutine());
    } else {
        firstStart.Set(0);
        StartTimerRoutine();
    }
}

// The waits run in order, and the tutorial one is skipped when its switch is off. The last one
// tests screen, league kind and league readiness together, so that they all hold at the moment the
// panel opens.
Routine OfflineEarningController::AdReadyRoutine() {
    if (GeneralSettings::Instance()->JessicaTutorialAB()) co_await WaitUntil([] { return JSTutorialCheck() == 1; });
    co_await WaitUntil([] { return BrisqAdController::Instance->GetRewardedStatus(); });
    co_await WaitUntil([this] {
        return UIEventManager::instance->GetCurrentScreen() == UIScreenType::GAME && IsMainLeague() && leagueReady;
    });
    area->Show();
    _canvasGroup->SetShown(true);
}

// The flag is set at once and judged again a second later: it stays true in a main league and
// falls to false in an event league.
void OfflineEarningController::LeagueLoadAdapter() {
    leagueReady = true;
    Invoke(&OfflineEarningController::DisableLeagueStatus, leagueSettleSeconds);
}

void OfflineEarningController::DisableLeagueStatus() {
    leagueReady = IsMainLeague();
}

void OfflineEarningController::HandleButtons(bool interactable) {
    _yes->interactable = _no->interactable = interactable;
}

// A ticket pays straight away. Otherwise the buttons are locked while the advert runs; its first
// callback pays threefold and the other two only unlock the buttons, which leaves both choices
// open.
void OfflineEarningController::RewardedButton_OnRewardedButtonClicked(bool ticketUsed) {
    if (ticketUsed) return Yes();
    HandleButtons(false);
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, "OfflineEarning");
    const AdCallback buttonsBack(this, &OfflineEarningController::ActivateButtons);
    BrisqAdController::Instance->ShowRewarded({this, &OfflineEarningController::Yes}, buttonsBack, buttonsBack);
}

void OfflineEarningController::Yes() {
    if (Pay(advertMultiplier)) AnalyticsManager::Instance->OfflineRewardedEvent();
}

void OfflineEarningController::No() {
    Pay(1);
}

// False when the player has chosen already.
bool OfflineEarningController::Pay(int multiplier) {
    // The exchange sets the flag and returns its former value, so the first call passes and later
    // ones stop. Locked buttons are not enough for this, because the advert callbacks can unlock
    // them again.
    if (std::exchange(panelClosed, true)) return false;
    HandleButtons(false);
    MoneyAnimator::instance->PlayAnimation(CalculateReward() * multiplier, UIScreenType::BONUS);
    _canvasGroup->SetShown(false);
    area->Hide();
    StartTimerRoutine();
    return true;
}

void OfflineEarningController::StartTimerRoutine() {
    if (!_timerRoutine.IsRunning()) _timerRoutine = StartCoroutine(TimerRoutine());
}

Routine OfflineEarningController::TimerRoutine() {
    const auto& [day, hour, minute] = _timeNames;
    // The first save comes at once, then one every 60 seconds, so the stored time lags by about a
    // minute at most when the game closes.
    while (true) {
        const DateTime now = Clock::LocalNow();
        SetFloat(day, static_cast<float>(now.Day()));
        SetFloat(hour, static_cast<float>(now.Hour()));
        SetFloat(minute, static_cast<float>(now.Minute()));
        // This value only moves forward: with 1000 stored and a clock at 900, 1000 is written
        // back. The three parts above follow the local clock even when it goes back.
        Prefs::SetString(latestSaveKey, std::to_string(LatestSave(StoredLatestSave(), Clock::UtcNow())));
        EventManager::instance->SendEarningNotification();
        co_await Seconds(saveSeconds);
    }
}

}  // namespace tarnline
