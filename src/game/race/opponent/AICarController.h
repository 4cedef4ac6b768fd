#pragma once

#include "game/race/physical/PhysicalCarBase.h"

namespace tarnline {

/// The opponent of the physical model. The drag race disables it.
class AICarController : public PhysicalCarBase {
public:
    void InitAIGearBox(int totalGear, float maxEngSpeed, float maxTorque) {
        InitGears(totalGear, maxEngSpeed, maxTorque);
    }
    /// The gear box is all that it needs.
    void InitAICar() {}

    /// The physical player car, found at the start. Nothing drives by it.
    Handle<PhysicalCarBase> player;
    float initialSpeed = 180;
    Handle<Renderer> body;
    float gearConst = 1;
    float autoGearThreshold = 0.5f;
    bool tutorailStatus = true;

private:
    void Start() override;
};

}  // namespace tarnline
