#pragma once

#include "game/race/stick/PathDefinerBase.h"

namespace tarnline {

class GearParent;
class GearStick;
class PlayerCarMovement;

/// One gear's button in the gate.
class Gear : public PathDefinerBase {
public:
    Gear() : PathDefinerBase(PathType::Gear) {}
    void Describe(Fields& fields) override;

    /// Counts only during a race, while the stick rests and the car allows a shift. A button outside a panel with a
    /// stick has nothing to move, and ignores it.
    void OnClick();
    /// Until the drag tutorial is done, it can only disable.
    void ButtonHandler(bool status);
    void SetPlayer(Handle<PlayerCarMovement> p) { currentPlayer = p; }

    int gearID = 0;

private:
    void Awake() override;
    void OnEnable() override;

    Handle<GearParent> _gearParent;
    Handle<GearStick> stick;
    Handle<Button> _button;
    Handle<PlayerCarMovement> currentPlayer;
    bool dragStarted = false;
};

}  // namespace tarnline
