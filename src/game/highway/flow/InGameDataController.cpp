/*
 * Works out how strong the player and the rivals are in a race, and keeps the tally of overtakes
 * and the money they earn. CalculateDifficulty compares the player's power with the level's
 * difficulty and stores the results; the curves and the rivals' data are read from those, so it
 * has to run before them. The settings come from the current league of RaceController, and without
 * one they fall back to null or 0. The race start resets the tally and fixes the price of an
 * overtake, which each later overtake event adds to the total.
 */
#include "game/highway/flow/InGameDataController.h"

#include <fmt/format.h>

#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/upgrades/UpgradeStateSaver.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/flow/RaceRules.h"
#include "game/race/flow/DragRaceSettings.h"
#include "game/race/opponent/AICarSettings.h"

namespace tarnline::highway {
namespace {

/// A challenging rival is five power levels below the player.
constexpr int challengingGap = 5;
constexpr float rivalHandling = 10;

// Asked anew on each call, so a league that is set later is picked up. The accessors below pass a
// null on to their callers.
Handle<LeagueSettings> League() {
    return RaceController::instance ? RaceController::instance->currentLeague : nullptr;
}

int LevelID() {
    return RaceController::instance ? RaceController::instance->LevelID() : 0;
}

}  // namespace

CONTENT_TYPE(InGameDataController);

void InGameDataController::Awake() {
    if (!instance) instance = this;
}

void InGameDataController::OnDestroy() {
    // A second controller never took the slot, so its end must not clear the first one's.
    if (instance.Get() == this) instance = {};
}

void InGameDataController::OnEnable() {
    Listen(RaceEventManager::OnGameStart, &InGameDataController::OnGameStart);
    Listen(RaceEventManager::OnOvertake, &InGameDataController::OnOvertake);
}

Handle<DragRaceSettings> InGameDataController::LeagueDragIncomes() const {
    return League() ? League()->LeagueDragIncomes : nullptr;
}

Handle<UpgradeSettings> InGameDataController::LeagueUpgradeSettings() const {
    return League() ? League()->LeagueUpgradeSettings() : nullptr;
}

Handle<AICarSettings> InGameDataController::LeagueRaceFunnel() const {
    return League() ? League()->LeagueRaceFunnel() : nullptr;
}

int InGameDataController::GetCarDifficulty() const {
    const auto funnel = LeagueRaceFunnel();
    return funnel ? funnel->GetRaceDifficulty(LevelID()) : 0;
}

void InGameDataController::CalculateDifficulty() {
    difficulty = GetCarDifficulty();
    power = 0;
    // The records of the upgrades live with the game; a race opened on its own runs at power 0.
    const auto upgrades = LeagueUpgradeSettings();
    if (upgrades && UpgradeStateSaver::Instance) power = upgrades->GetPowerUpgradeLevel();
    const auto league = League();
    if (league && league->QuestSettings() && league->QuestSettings()->factors) {
        // The cast drops the fraction: a DragSpeed of 7 gives 3.5 and adds 3.
        power += static_cast<int>(league->QuestSettings()->factors->DragSpeed() * 0.5f);
        Log::Error(fmt::format("PowerLevel -in game data- : {}", power));
    }
    // Above zero when the player is stronger than the level asks.
    powerDifference = power - difficulty;
    raceDifficulty = RateRace(power, difficulty);
    playerData = Evaluate(power);
    aiData = Evaluate(difficulty);
}

CarData InGameDataController::Evaluate(int powerLevel) const {
    return EvaluatePower(*RaceProperties::Instance(), powerLevel);
}

CarData InGameDataController::EvaluateChallenging() const {
    // Follows the player's power, not the level's difficulty: at power 20 the rival is rated at
    // 15. The handling from the evaluation is then replaced by a fixed value, as in EvaluateEasy.
    CarData data = Evaluate(power - challengingGap);
    data.handling = rivalHandling;
    return data;
}

CarData InGameDataController::EvaluateEasy() const {
    CarData data = Evaluate(difficulty);
    data.handling = rivalHandling;
    return data;
}

const Curve& InGameDataController::GetDifficultyCurve() const {
    const auto properties = RaceProperties::Instance();
    if (raceDifficulty == RaceDifficulty::IMPOSSIBLE) return properties->impossibleAICurve;
    if (raceDifficulty == RaceDifficulty::CHALLENGING) return properties->challengingAICurve;
    return properties->easyAICurve;
}

// Rivals step down with their id. In an IMPOSSIBLE race ids 0, 1 and 2 get the impossible,
// challenging and easy curves, all at a percentage of 1. In a CHALLENGING one only id 0 gets the
// challenging curve, and id 2 runs the easy one at 0.95. In an EASY one all three share the easy
// curve at 1, 0.95 and 0.9.
const Curve& InGameDataController::GetDifficultyCurve(int aiID, float& percentage,
                                                      RaceDifficulty& carDifficulty) const {
    const auto properties = RaceProperties::Instance();
    percentage = 1;
    carDifficulty = RaceDifficulty::EASY;
    // An id outside 0 to 2 keeps this curve of the race as a whole, with a percentage of 1 and
    // EASY as its own difficulty.
    const Curve* curve = &GetDifficultyCurve();
    switch (raceDifficulty) {
        case RaceDifficulty::EASY:
            if (aiID >= 0 && aiID <= 2) curve = &properties->easyAICurve;
            if (aiID == 1) percentage = 0.95f;
            if (aiID == 2) percentage = 0.9f;
            break;
        case RaceDifficulty::CHALLENGING:
            if (aiID == 0)
                std::tie(curve, carDifficulty) =
                    std::pair{&properties->challengingAICurve, RaceDifficulty::CHALLENGING};
            if (aiID == 1 || aiID == 2) curve = &properties->easyAICurve;
            if (aiID == 2) percentage = 0.95f;
            break;
        case RaceDifficulty::IMPOSSIBLE:
            if (aiID == 0)
                std::tie(curve, carDifficulty) = std::pair{&properties->impossibleAICurve, RaceDifficulty::IMPOSSIBLE};
            if (aiID == 1)
                std::tie(curve, carDifficulty) =
                    std::pair{&properties->challengingAICurve, RaceDifficulty::CHALLENGING};
            if (aiID == 2) curve = &properties->easyAICurve;
            break;
    }
    return *curve;
}

double InGameDataController::GetLevelIncome() const {
    const auto incomes = LeagueDragIncomes();
    return incomes ? incomes->GetRaceIncome(LevelID()) : 0;
}

void InGameDataController::OnGameStart() {
    maxCombo = 0;
    totalOvertake = 0;
    totalMoney = 0;
    // Fixed for the whole race: a level income of 2000 at 5 percent makes 100 for each overtake
    // before the combo factor. Without a league the income is 0 and overtakes earn nothing.
    overtakeMoney = GetLevelIncome() * RaceProperties::Instance()->overtakeMoneyPercentage / 100;
}

void InGameDataController::OnOvertake(OvertakeSide side) {
    // Overtakes after the race is complete still count and pay; only the haptic pulse is held
    // back.
    ++totalOvertake;
    const bool complete = RaceController::RaceComplete();
    if (!complete && EventManager::instance) EventManager::instance->SendHapticPulse(HapticType::Light);
    AddMoney(side, 1);
}

void InGameDataController::AddMoney(OvertakeSide side, float comboPercentage) {
    const auto properties = RaceProperties::Instance();
    // The share is meant to lie between 0 and 1, and OnOvertake passes the upper end.
    const float factor = GameUtil::Normalize(comboPercentage, 0, 1, 1, properties->comboConstant);
    totalMoney += overtakeMoney * factor;
    // The pop-up shows the nitro gained, not the money.
    RaceEventManager::OvertakeUI(side, properties->nosOvertakePercentage);
}

}  // namespace tarnline::highway
