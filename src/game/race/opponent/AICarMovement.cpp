/*
 * Runs the scripted opponent of the drag race, from its set-up to its race time. A race on the
 * funnel's list takes gear box and power level from there; a later one borrows the player's, set
 * apart by a handicap and a speed offset. Pole position sets the car up, the start event launches
 * it, and Update shifts it whenever a shift is due. In the tutorial it makes a single shift, which
 * waits for the player's.
 */
#include "game/race/opponent/AICarMovement.h"

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {
namespace {

bool IsListedRace() {
    return AICarMovement::LeagueRaceFunnel()->IsLevelExist(AICarMovement::CurrentLevel());
}

float SpeedOffset(RaceDifficulty difficulty) {
    const GearProperties& rules = *GearProperties::Instance();
    if (difficulty == RaceDifficulty::EASY) return rules.easyConstant;
    return difficulty == RaceDifficulty::CHALLENGING ? rules.challengingConstant : rules.impossibleConstant;
}

}  // namespace

CONTENT_TYPE(AICarMovement);

Handle<AICarSettings> AICarMovement::LeagueRaceFunnel() {
    return DragLevelManager::LeagueRaceFunnel();
}

int AICarMovement::CurrentLevel() {
    return DragLevelManager::LevelID();
}

Handle<UpgradeSettings> AICarMovement::LeagueUpgradeSettings() {
    return LeagueManager::instance->currentLeague->LeagueUpgradeSettings();
}

void AICarMovement::OnEnable() {
    DragCarMovement::OnEnable();
    Listen(EventManager::OnCallPolePosition, &AICarMovement::Initialize);
    Listen(EventManager::OnDragStarted, &AICarMovement::OnDragStarted);
}

// The tutorial is asked first, so its gear box is used even when the current level is on the list.
void AICarMovement::GearSetter() {
    const auto funnel = LeagueRaceFunnel();
    if (!DragNewTutorialManager::GetTutorialStatus()) {
        gear = funnel->tutorialCar.gear;
    } else if (IsListedRace()) {
        gear = funnel->cars.at(static_cast<size_t>(CurrentLevel())).gear;
    } else {
        gear = FindObjectOfType<PlayerCarMovement>()->gear;
    }
}

void AICarMovement::Initialize() {
    DragCarMovement::Initialize();
    if (IsListedRace()) {
        SetPowerLevel(LeagueRaceFunnel()->GetPowerUpgrade(CurrentLevel()));
    } else {
        // With the player at level 12, the opponent gets 10 against a player who shifts by hand
        // and 12 in auto mode.
        const int handicap = AICarSettings::autoMode() ? 0 : AICarSettings::manualHandicap;
        SetPowerLevel(UpgradeSettings::GetData().powerUpgrade.level - handicap);
    }
    EventManager::instance->ReadyForRace(false);
}

void AICarMovement::OnDragStarted() {
    engineRPM = GearProperties::Instance()->LaunchWindow().Middle();
    DragStart();
}

// Past the list it is a copy of the player's car, so only this offset makes the badge come true.
void AICarMovement::SetCurveWithPowerLvl() {
    DragCarMovement::SetCurveWithPowerLvl();
    // A listed car is already set apart by its own gear box and power level, so its curve stays as
    // the base class made it.
    if (IsListedRace()) return;
    const float offset = SpeedOffset(RaceDifficultyController::instance->GetRaceDifficulty());
    gearCurve = SetCurveLinear(gearCurve, 1, offset, currentGear == 0);
}

void AICarMovement::Update() {
    DragCarMovement::Update();
    if (paused || !_isDragScene || !engineStart || crossed || !shiftUpAvailable || !HasHigherGear()) return;
    if (!DragNewTutorialManager::GetTutorialStatus()) {
        // The argument goes unused in the tutorial, where ShiftUp raises currentGear itself.
        // Outside it, the gear is raised here, before the call.
        ShiftUp(0);
    } else if (IsShiftDue()) {
        ShiftUp(++currentGear);
    }
}

void AICarMovement::ShiftUp(int gearId) {
    if (DragNewTutorialManager::GetTutorialStatus()) {
        DragCarMovement::ShiftUp(gearId);
    } else if (tutorialShift && currentGear <= 0) {
        // Cleared before the routine starts, because Update calls again in later frames while the
        // routine waits, and each call would start another wait.
        tutorialShift = false;
        ++currentGear;
        StartCoroutine(ShiftWithThePlayer());
    }
}

// In the tutorial it shifts this once, and so falls behind.
Routine AICarMovement::ShiftWithThePlayer() {
    const auto player = FindObjectOfType<PlayerCarMovement>();
    co_await WaitUntil([player] { return player->currentGear > 0; });
    // The shift stops every routine of the car, this one among them.
    tutorialShift = true;
    // currentGear has been 1 since the wait began, so the test for gear 0 in ShiftUp keeps a
    // second tutorial shift from starting although tutorialShift is true again.
    DragCarMovement::ShiftUp(currentGear);
}

void AICarMovement::OnRaceEnd() {
    if (touchCount++ > 0) return;
    DragCarMovement::OnRaceEnd();
    EventManager::instance->PublishRaceTime(static_cast<float>(raceTime), false);
}

}  // namespace tarnline
