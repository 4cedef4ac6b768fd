#pragma once

#include "game/rewards/shop/CountingLabel.h"

namespace tarnline {

class CalendarView;
class DailyRewardsEventManager;

/// The calendar's screen, with its counters, and the badge that calls the player to it.
class DailyRewardsSampleView : public Component {
public:
    static inline Handle<DailyRewardsSampleView> instance;

    void Describe(Fields& fields) override;

    void UpdateStatus(const DailyRewardsEventManager& eventManager);
    void UpdateTimers(const DailyRewardsEventManager& eventManager);
    void OnDailyRewardsEnded() { mainScreenClaimNotifier->SetActive(false); }
    void CloseButton();
    void ImageScaleUpDown(Handle<Image> image, float time, float delay);
    // The calendar has no event window, and no day is ever put out of reach.
    void OpenEventWindow() {}
    void OnCloseEventButtonPressed() {}
    void SetAllDaysUnclaimable();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    template <class Number>
    void ShowTotal(CountingLabel<Number>& counter, Handle<Image> icon, Number total, float seconds);

    Handle<CalendarView> calendar;
    Handle<Button> closeButton;
    Handle<GameObject> mainScreenClaimNotifier;
    CountingLabel<int> gold;
    CountingLabel<double> money;
    CountingLabel<int> tickets;
    CountingLabel<int> nos;
    Handle<Image> goldImage;
    Handle<Image> moneyImage;
    Handle<Image> ticketImage;
    Handle<Image> nosImage;
};

}  // namespace tarnline
