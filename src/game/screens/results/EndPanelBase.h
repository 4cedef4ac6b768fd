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
    /// Shows the times that have meaning; the player's alone stands in the middle.
    void LayOutTimes();
    float GetDifference() const;

    // Either may be missing.
    Handle<Text> goldText;
    Handle<Text> moneyText;
    std::vector<Handle<Image>> moneyImages;
    /// The player's, then the opponent's.
    std::array<Handle<Text>, 2> timerTexts;
    /// The player's time with its caption, and what shows only with an opponent's time: its own, the gap and more.
    Handle<RectTransform> playerTimeBlock;
    std::vector<Handle<GameObject>> opponentTimeBlocks;
    /// Under the times; with none to show it takes the middle of their card.
    Handle<RectTransform> rewardBlock;
    Handle<Text> differenceText;
    /// The player was the faster one, so the gap reads as a minus.
    bool positive = false;
    /// One of these is added to the slower time, in seconds.
    std::array<float, 2> differenceAmounts{};
    Handle<RectTransform> screenTop;

    /// 0 until that car has finished.
    std::array<float, 2> times{};
    /// A time shows only once it has come, as in a highway race; a drag race always shows both.
    bool timesAsTheyCome = false;
    std::optional<Vec2> playerTimeHome;
    std::optional<Vec2> rewardHome;
    // As last shown; negative before the first.
    int currentGold = -1;
    double currentMoney = -1;
    bool topPanelAnimation = false;
    /// Anchored, so that it holds on any screen.
    Vec2 topPanelOpenPos{0};
    RoutineHandle nextLevelRoutine;
};

}  // namespace tarnline
