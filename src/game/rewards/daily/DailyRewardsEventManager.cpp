/*
 * Decides which day of the reward calendar can be claimed, and pays it. The stored count of
 * claimed days and the stored time of the last claim are the lasting state; SetupStatus copies the
 * count and the calendar into `m_Status`, and UpdateRewardsStatus works out the countdowns from
 * the claim time. GetDayStatus judges by `m_Status` alone, so both must run again after a change
 * to the stored values, as OnClaim does. All times come from NtpDateTime.
 */
#include "game/rewards/daily/DailyRewardsEventManager.h"

#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/text/NumberText.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/clock/NtpDateTime.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"

namespace tarnline {
namespace {

using Self = DailyRewardsEventManager;

constexpr StoredInt storedDaysClaimed{"LCKQVN"};
constexpr StoredInt visited{"DRFVKQVN"};

// The last claim is kept twice: as text, and in parts (the class's `Year` to `Second`).
constexpr std::string_view claimTextKey = "DRLCTKQVN";

DateTime Now() {
    return NtpDateTime::Instance()->Now();
}

// The text comes first. The parts serve when it is missing, is not stored as a string or does not
// parse, and the result is empty if they form no date either.
std::optional<DateTime> StoredClaimTime() {
    // This runs in every frame, so the text is read in place.
    if (const auto* text = std::get_if<std::string>(&Prefs::Get(claimTextKey))) {
        if (const auto time = DateTime::Parse(*text)) return time;
    }
    return DateTime::FromParts(Self::Year.Get(), Self::Month.Get(), Self::Day.Get(), Self::Hour.Get(),
                               Self::Minute.Get(), Self::Second.Get());
}

double SecondsTillMidnightAfter(DateTime moment, DateTime now) {
    // Runs to the midnight that ends the day of `moment`, and goes negative after it. For a claim
    // at 22:00, the result is 1800 at 23:30 and -3600 at 01:00 the next day.
    return (moment.Date().AddDays(1) - now).TotalSeconds();
}

void Pay(const DailyRewardWQuantity& entry) {
    const double amount = entry.Amount();
    switch (entry.reward->rewardType) {
        case DailyRewardType::CASH:
            // Valued by the main ladder and paid into the main money whatever league is current, as the day's cell
            // says; the counter then shows the money of the league in play.
            CoinManager::instance->AddLeagueMoney(amount);
            EventManager::instance->AddCoin2(amount, false);
            break;
        case DailyRewardType::GEM: EventManager::instance->AddGold(SaturatingCast(amount)); break;
        case DailyRewardType::TICKET: EventManager::instance->AddTicket(SaturatingCast(amount)); break;
        case DailyRewardType::NOS: EventManager::instance->AddNos(SaturatingCast(amount)); break;
    }
}

void Report(const DayReward& day) {
    // The two reports are independent: a day without a token can still send its design event, and
    // the other way round.
    if (!day.adjustToken.empty()) AdjustAnalyticsManager::instance->SendEvent(day.adjustToken);
    if (day.adjustEventName.empty()) return;
    AdjustAnalyticsManager::instance->SendGADesignEvent(day.adjustEventName);
    Log::Info("GameAnalytics: " + day.adjustEventName);
}

}  // namespace

std::string CountdownText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(std::max(0.0, seconds));
    // Days ahead happen when a time server that lied by days is followed by an honest one: they count as hours, so
    // that the text never drops them.
    const int64_t hours = span.Ticks() / TimeSpan::ticksPerHour;
    // The two largest units are shown: 93784 seconds give "26h 3m", 184 give "3m 4s", and 4 or
    // less than a minute give seconds alone. Anything negative reads "0s".
    if (hours != 0) return fmt::format("{}h {}m", hours, span.Minutes());
    if (span.Minutes() != 0) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

CONTENT_TYPE(DailyRewardsEventManager);

std::string DailyRewardsEventManager::GetStatusResult::ToString() const {
    return fmt::format("success:{} days:{}/{} started:{} ended:{} seconds:{}/{} dailyRewardsCount:{}",
                       BoolText(success), daysClaimed, totalDays, BoolText(isStarted), BoolText(isEnded),
                       FormatPattern(secondsTillClaimable, "0.#"), FormatPattern(secondsTillNextDay, "0.#"),
                       dailyRewards.size());
}

int DailyRewardsEventManager::DaysClaimed() {
    return std::max(0, storedDaysClaimed.Get());
}

void DailyRewardsEventManager::SetDaysClaimed(int days) {
    storedDaysClaimed.Set(days);
}

bool DailyRewardsEventManager::FirstVisit() {
    // True once the first visit has been recorded, not during it.
    return visited.Get() != 0;
}

void DailyRewardsEventManager::SetFirstVisit(bool value) {
    visited.Set(value ? 1 : 0);
}

DateTime DailyRewardsEventManager::LastClaimedTime() {
    if (const auto time = StoredClaimTime()) return *time;
    // With no readable claim time, the present is stored as one. The countdown then runs to the
    // coming midnight, and later calls find a valid time.
    SetLastClaimedTime(Now());
    return StoredClaimTime().value();
}

// Both copies are written together, so the fallback in StoredClaimTime gives the same claim, to
// the second.
void DailyRewardsEventManager::SetLastClaimedTime(DateTime time) {
    Year.Set(time.Year());
    Month.Set(time.Month());
    Day.Set(time.Day());
    Hour.Set(time.Hour());
    Minute.Set(time.Minute());
    Second.Set(time.Second());
    Prefs::SetString(claimTextKey, time.ToString());
}

void DailyRewardsEventManager::SetupStatus() {
    const Handle<DailyRewardsSystem> calendar = DailyRewardsSystem::Instance();
    // `m_Status` keeps its former contents on this path.
    if (!calendar || calendar->dayRewards.empty()) return Log::Error("DailyRewardsSystem is missing or has no days.");
    if (!FirstVisit()) {
        SetFirstVisit(true);
        // A new player starts as if a claim had just been made, so the first countdown runs to the
        // next midnight.
        SetLastClaimedTime(Now());
    }

    m_Status.dailyRewards = calendar->dayRewards;
    m_Status.secondsPerDay = calendar->secondsPerDay;
    m_Status.totalDays = static_cast<int>(calendar->dayRewards.size());
    m_Status.daysClaimed = DaysClaimed();
    // A calendar shorter than the stored count gives 0, not a negative number: 9 claimed of 7
    // counts as ended.
    m_Status.daysRemaining = std::max(0, m_Status.totalDays - m_Status.daysClaimed);
    m_Status.isEnded = m_Status.daysRemaining == 0;
    m_Status.success = m_Status.isStarted = true;
}

void DailyRewardsEventManager::UpdateRewardsStatus() {
    // Read once, so that both countdowns are measured from the same moment.
    const DateTime now = Now();
    m_Status.secondsTillNextDay = SecondsTillMidnightAfter(now, now);
    m_Status.secondsTillClaimable = SecondsTillMidnightAfter(LastClaimedTime(), now);
    // A finished calendar is renewed only after the midnight that follows its last claim; until
    // then it stays as completed.
    if (m_Status.secondsTillClaimable <= 0 && isEnded()) EventManager::instance->RefreshDailyReward();
    remainingTime = CountdownText(m_Status.secondsTillClaimable);
}

void DailyRewardsEventManager::RefreshDailyRewardsEventStatus() {
    // Must come before SetupStatus, which reads the stored count. The last claim time is left
    // alone, so a new round started after midnight has no further wait.
    SetDaysClaimed(0);
    m_Status.isEnded = false;
    SetupStatus();
}

DailyRewardsEventManager::DayStatus DailyRewardsEventManager::GetDayStatus(int dayIndex) const {
    // Days count from 1. With 3 claimed, days 1 to 3 are claimed, day 4 is next and depends on the
    // countdown, and day 5 onward cannot be claimed yet.
    if (dayIndex <= m_Status.daysClaimed) return DayStatus::DayClaimed;
    if (dayIndex - 1 > m_Status.daysClaimed) return DayStatus::DayUnclaimable;
    return isClaimableNow() ? DayStatus::DayClaimableNow : DayStatus::DayClaimable;
}

void DailyRewardsEventManager::OnClaim(int day) {
    if (GetDayStatus(day) != DayStatus::DayClaimableNow) return;
    // The claim is recorded before anything is paid, so a payout that is cut short cannot be
    // claimed again.
    SetLastClaimedTime(Now());
    SetDaysClaimed(day);

    const DayReward& record = GetDailyRewards(day - 1);
    for (const DailyRewardWQuantity& entry : record.dailyReward) Pay(entry);
    Report(record);
    // Brings `m_Status` up to date at once, so a second press finds the day claimed. SetupStatus
    // goes first because UpdateRewardsStatus asks whether the calendar has ended.
    SetupStatus();
    UpdateRewardsStatus();
}

}  // namespace tarnline
