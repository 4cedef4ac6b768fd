#pragma once

#include "game/Prelude.h"
#include "game/highway/RaceTypes.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline {
class AICarSettings;
class DragRaceSettings;
class UpgradeSettings;
}  // namespace tarnline

namespace tarnline::highway {

/// The race's figures: how hard it is from the player's power against the opponents' strength, the cars' speed and
/// acceleration, and the overtakes with their money.
class InGameDataController : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<InGameDataController> instance;

    void CalculateDifficulty();
    CarData Evaluate(int powerLevel) const;
    CarData EvaluateChallenging() const;
    CarData EvaluateEasy() const;
    const Curve& GetDifficultyCurve() const;
    /// A rival's curve, share of its speed and strength, by its number.
    const Curve& GetDifficultyCurve(int aiID, float& percentage, RaceDifficulty& carDifficulty) const;
    int GetCarDifficulty() const;
    void AddMoney(OvertakeSide side, float comboPercentage);
    void CheckMaxCombo(int newCombo) { maxCombo = std::max(maxCombo, newCombo); }

    int GetTotalOvertake() const { return totalOvertake; }
    double GetMoneyPerOvertake() const { return overtakeMoney; }
    double GetLevelIncome() const;
    double GetLevelMoney() const { return totalMoney; }
    RaceDifficulty GetRaceDifficulty() const { return raceDifficulty; }

    Handle<DragRaceSettings> LeagueDragIncomes() const;
    Handle<UpgradeSettings> LeagueUpgradeSettings() const;
    Handle<AICarSettings> LeagueRaceFunnel() const;

    int maxCombo = 0;
    int totalOvertake = 0;
    double totalMoney = 0;
    double overtakeMoney = 0;
    CarData playerData;
    CarData aiData;
    RaceDifficulty raceDifficulty = RaceDifficulty::EASY;
    int powerDifference = 0;
    int difficulty = 0;
    int power = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnGameStart();
    void OnOvertake(OvertakeSide side);
};

}  // namespace tarnline::highway
