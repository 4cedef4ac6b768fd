#pragma once

#include "game/rewards/daily/DailyRewardsEventManager.h"

namespace tarnline {

class UIRewardedButton;

/// One reward in a day's cell.
class RewardView : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const DailyRewardWQuantity& entry);

private:
    Handle<Image> rewardImage;
    Handle<Text> rewardQuantityText;
};

/// One day's cell of the calendar.
class DayView : public Component {
public:
    using DayStatus = DailyRewardsEventManager::DayStatus;

    void Describe(Fields& fields) override;

    /// From 1.
    void SetDayIndex(int index);
    void UpdateStatus(const DailyRewardsEventManager& eventManager);
    void SetRemainingTime(std::string_view text);
    void OnClaim();
    /// A day out of reach looks as any later day does.
    void SetUnclaimable() {}

    DayStatus dayStatus = DayStatus::DayClaimed;

private:
    void OnEnable() override;
    void Start() override;

    void ShowMarks();
    void ShowRewards();
    void OnRewardedButtonClicked(bool ticketUsed);

    Handle<Text> dayText;
    std::vector<Handle<RewardView>> rewards;
    Handle<GameObject> activeDayFlag;
    Handle<GameObject> disableFlag;
    Handle<GameObject> collectedFlag;
    Handle<RectTransform> timeFlag;
    Handle<GameObject> collectButton;
    /// A claim by advert or ticket. No status shows it at present.
    Handle<Button> rewardedButton;
    Handle<UIRewardedButton> uiRewardedButton;
    Handle<Text> remainingTimeText;

    int dayIndex = 0;
    /// Null until the cell has been shown.
    const DayReward* rewardData = nullptr;
};

/// The cells below it, which are the days in their order.
class CalendarView : public Component {
public:
    void UpdateStatus(const DailyRewardsEventManager& eventManager);
    /// On the day that is waiting, if one is.
    void SetRemainingTime(std::string_view text);
    void SetUnclaimable() {}

private:
    void Awake() override;

    std::vector<Handle<DayView>> calendarDays;
};

}  // namespace tarnline
