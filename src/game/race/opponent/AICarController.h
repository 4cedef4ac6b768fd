#pragma once

#include "game/race/physical/PhysicalCarBase.h"

namespace tarnline {

/// The opponent of the physical model. The drag race disables it.
class AICarController : public PhysicalCarBase {
public:
    void InitAIGearBox(int totalGear, float maxEngSpeed, float maxTorque) {
        InitGears(totalGear, maxEngSpeed, maxTorque);
    }
};

}  // namespace tarnline
