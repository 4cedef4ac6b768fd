#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"

namespace tarnline {

/// What the win and the fail panel share: the wallet's totals, the two race times, the payout and the way home.
/// Both last the whole run.
class EndPanelBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Drops the top block in, if the interface is set to.
    void TopPanelAnimation();

protected:
    void OnEnable() override;
    void Start() override;

    /// The race income of the level that was just driven; nothing outside the race scene.
    static std::optional<double> RaceIncome();
    static void ShowEventButton();
    /// Runs `closed` after an interstitial, or at once when none is due.
    void ShowInterstitial(std::function<void()> closed);

    void Pay(double amount, UIScreenType screen);
    /// Returns to the garage once this race's payout has been credited. A second call changes nothing.
    void StartNextLevelRoutine();
    void StopNextLevelRoutine() { nextLevelRoutine.Stop(); }
    virtual void NextLevelInvoker();

    /// The payout of this showing has begun.
    bool paid = false;

private:
    Routine NextLevelRoutine();
    void EventManager_PublishTotalCoin(double total);
    void EventManager_OnPublishTotalGold(int total);
    void SettleCounters();
    void EventManager_OnUpdateMoneySprite(Handle<Sprite> sprite);
    void ClearTimes();
    void SetTimerTexts(float seconds, bool status);
    void SetTime(size_t car, float seconds);
    float GetDifference() const;

    // Either may be missing.
    Handle<Text> goldText;
    Handle<Text> moneyText;
    std::vector<Handle<Image>> moneyImages;
    /// The player's, then the opponent's.
    std::array<Handle<Text>, 2> timerTexts;
    Handle<Text> differenceText;
    /// The player was the faster one, so the gap reads as a minus.
    bool positive = false;
    /// One of these is added to the slower time, in seconds.
    std::array<float, 2> differenceAmounts{};
    Handle<RectTransform> screenTop;

    /// 0 until that car has finished.
    std::array<float, 2> times{};
    // As last shown; negative before the first.
    int currentGold = -1;
    double currentMoney = -1;
    bool topPanelAnimation = false;
    /// Anchored, so that it holds on any screen.
    Vec2 topPanelOpenPos{0};
    RoutineHandle nextLevelRoutine;
};

}  // namespace tarnline
