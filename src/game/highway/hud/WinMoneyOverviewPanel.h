#pragma once

#include "game/highway/HighwayResult.h"

namespace tarnline::highway {

/// The win screen's breakdown of a highway race's money: per overtake, the overtakes, their total, the race's own money
/// and the sum, counted up one after the other.
class WinMoneyOverviewPanel : public MoneyOverview {
public:
    void Describe(Fields& fields) override;

    /// Writes "0" in each label, then counts them up while the panel is shown.
    void Initialize() override;
    /// The race's money by the player's place: all of it for the winner, a quarter otherwise, and of that four fifths.
    void CalculateMoney(int playerPos);

    Handle<Text> overtakeTotalText;
    Handle<Text> overtakeCountText;
    Handle<Text> moneyPerOvertakeText;
    Handle<Text> levelMoneyText;
    Handle<Text> totalMoneyText;

    int overtakeCount = 0;
    float moneyPerOvertake = 10;
    /// The last race's, once it has ended; the scene's until then.
    float raceIncome = 0;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine CountUp();

    /// The scene's, which each race's money is reckoned from: the panel outlives a race.
    float startingRaceIncome = 0;
};

}  // namespace tarnline::highway
