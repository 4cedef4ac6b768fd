#pragma once

#include "game/race/car/DragCarMovement.h"

namespace tarnline {

/// The opponent. It launches and shifts in the middle of every window, so its time follows from its numbers alone.
class AICarMovement : public DragCarMovement {
public:
    void Initialize() override;
    void ShiftUp(int gearId) override;

private:
    void OnEnable() override;
    void Update() override;

    void GearSetter() override;
    void SetCurveWithPowerLvl() override;
    void OnRaceEnd() override;

    void OnDragStarted();
    Routine ShiftWithThePlayer();

    bool timePublished = false;
};

}  // namespace tarnline
