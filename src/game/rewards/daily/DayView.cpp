/*
 * Draws the calendar's cells and turns a press on one into a claim. The calendar numbers its cells
 * on waking, and each cell then uses its number to fetch its own record and status from the event
 * manager. A cell keeps both, so that it can redraw its rewards when a league loads and change its
 * marks only when something differs. A claim leaves as an event with the day's number, and the new
 * state comes back through the next status update.
 */
#include "game/rewards/daily/DayView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/boosts/UIRewardedButton.h"

namespace tarnline {
namespace {

constexpr float timeFlagY = -30;

}  // namespace

CONTENT_TYPE(RewardView);
CONTENT_TYPE(DayView);
CONTENT_TYPE(CalendarView);

void RewardView::Describe(Fields& fields) {
    fields("rewardImage", rewardImage)("rewardQuantityText", rewardQuantityText);
}

void RewardView::Show(const DailyRewardWQuantity& entry) {
    // Cash is paid in the main money in every league, so it keeps its own icon in an event league too.
    rewardImage->sprite = entry.reward->rewardSprite;
    rewardQuantityText->SetText(entry.AmountText());
}

void DayView::Describe(Fields& fields) {
    fields("dayText", dayText)("rewards", rewards)("remainingTimeText", remainingTimeText);
    fields("activeDayFlag", activeDayFlag)("disableFlag", disableFlag)("collectedFlag", collectedFlag);
    fields("timeFlag", timeFlag)("collectButton", collectButton);
    fields("rewardedButton", rewardedButton)("uiRewardedButton", uiRewardedButton);
}

void DayView::OnEnable() {
    // The cash amount depends on the player's league, so the text is written again after a load.
    Listen(EventManager::OnLeagueLoaded, &DayView::ShowRewards);
    Listen(uiRewardedButton->OnRewardedButtonClicked, &DayView::OnRewardedButtonClicked);
    Listen(uiRewardedButton->OnButtonClicked, [this] { rewardedButton->interactable = false; });
}

void DayView::Start() {
    if (const auto button = collectButton->GetComponent<Button>()) button->onClick.Add(this, &DayView::OnClaim);
}

void DayView::SetDayIndex(int index) {
    dayIndex = index;
    dayText->SetText(std::to_string(index));
}

void DayView::UpdateStatus(const DailyRewardsEventManager& eventManager) {
    // A scene may hold more cells than the calendar has days. With 28 days, cell 29 would read
    // index 28, one past the last record.
    if (dayIndex > eventManager.totalCalendarDays()) {
        return Log::Error(fmt::format("ArgOutOfException > {}", dayIndex));
    }
    const DayReward& record = eventManager.GetDailyRewards(dayIndex - 1);
    const DayStatus status = eventManager.GetDayStatus(dayIndex);
    // This is called in every frame while a day waits to be collected, and the marks rarely change.
    const bool changed = rewardData != &record || dayStatus != status;
    rewardData = &record;
    dayStatus = status;
    // The record pointer starts as null, so the first update always draws the marks, even for a
    // claimed day, whose status equals the field's initial value.
    if (changed) {
        dayText->SetText(std::to_string(record.day));
        ShowMarks();
    }
    // What cash pays can rise with no league load: a league reached in a race, before the garage loads it again.
    ShowRewards();
}

// Each status has its own marks, and an unclaimable day has none, so all of them are set each time
// to clear those of the status before.
void DayView::ShowMarks() {
    activeDayFlag->SetActive(dayStatus == DayStatus::DayClaimableNow);
    collectButton->SetActive(dayStatus == DayStatus::DayClaimableNow);
    collectedFlag->SetActive(dayStatus == DayStatus::DayClaimed);
    disableFlag->SetActive(dayStatus == DayStatus::DayClaimed);
    timeFlag->gameObject->SetActive(dayStatus == DayStatus::DayClaimable);
    // Only the height is fixed; the flag keeps the x it has in the layout.
    timeFlag->SetAnchoredPosition({timeFlag->AnchoredPosition().x, timeFlagY});
    rewardedButton->gameObject->SetActive(false);
}

void DayView::ShowRewards() {
    if (!rewardData) return;
    // Stops at the shorter list. With three views and two entries, the third view is left as it
    // was.
    const size_t count = std::min(rewards.size(), rewardData->dailyReward.size());
    for (size_t i = 0; i < count; ++i) rewards[i]->Show(rewardData->dailyReward[i]);
}

void DayView::SetRemainingTime(std::string_view text) {
    remainingTimeText->SetText(text);
}

void DayView::OnClaim() {
    EventManager::instance->ClaimDailyReward(dayIndex);
    // The day is stored before the event is created, as the event names `DailyID` among its data.
    AnalyticsDataContainer::ValueChanged(DataTypes::DailyID, std::to_string(dayIndex));
    AnalyticsManager::Instance->CreateByteBrewCustomEvent(
        "DailyReward", std::vector{DataTypes::DailyID, DataTypes::League, DataTypes::PlayTime});
}

// A ticket claims at once. Otherwise the claim is handed to the advert call as a callback, along
// with the Adjust event, which the ticket path does not send.
void DayView::OnRewardedButtonClicked(bool ticketUsed) {
    if (ticketUsed) return OnClaim();
    const auto claim = [this] {
        AdjustAnalyticsManager::instance->DailyRewardedEvent();
        OnClaim();
    };
    BrisqAdController::Instance->ShowRewarded({this, claim});
}

void CalendarView::Awake() {
    calendarDays = GetComponentsInChildren<DayView>();
    int index = 0;
    // Numbers follow the order in which the children are found, from 1, so moving a cell in the
    // hierarchy changes the day it claims.
    for (const Handle<DayView>& day : calendarDays) day->SetDayIndex(++index);
}

void CalendarView::UpdateStatus(const DailyRewardsEventManager& eventManager) {
    for (const Handle<DayView>& day : calendarDays) day->UpdateStatus(eventManager);
}

void CalendarView::SetRemainingTime(std::string_view text) {
    for (const Handle<DayView>& day : calendarDays) {
        // Relies on the status that each cell kept from its last update, and stops at the first
        // one waiting. If none is, no text changes.
        if (day->dayStatus == DayView::DayStatus::DayClaimable) return day->SetRemainingTime(text);
    }
}

}  // namespace tarnline
