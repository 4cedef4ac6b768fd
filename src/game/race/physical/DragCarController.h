#pragma once

#include "game/race/physical/PhysicalCarBase.h"

namespace tarnline {

/// The player's car of the physical model.
class DragCarController : public PhysicalCarBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void EventManagerOnOnDragStarted() override;

    float initialSpeed = 180;
    float initialTorque = 150;
    int gearCount = 6;
};

}  // namespace tarnline
