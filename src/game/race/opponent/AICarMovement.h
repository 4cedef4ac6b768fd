#pragma once

#include "game/race/car/DragCarMovement.h"

namespace tarnline {

class AICarSettings;
class UpgradeSettings;

/// The opponent. It launches and shifts in the middle of every window, so its time follows from its numbers alone.
class AICarMovement : public DragCarMovement {
public:
    void Initialize() override;
    void ShiftUp(int gearId) override;

    static Handle<AICarSettings> LeagueRaceFunnel();
    /// The current league's race.
    static int CurrentLevel();
    static Handle<UpgradeSettings> LeagueUpgradeSettings();

private:
    void OnEnable() override;
    void Update() override;

    void GearSetter() override;
    void SetCurveWithPowerLvl() override;
    void OnRaceEnd() override;

    void OnDragStarted();
    Routine ShiftWithThePlayer();

    /// Each of its colliders crosses the line, and only the first publishes the race time.
    int touchCount = 0;
    /// False while the one shift of the tutorial race waits for the player's.
    bool tutorialShift = true;
};

}  // namespace tarnline
