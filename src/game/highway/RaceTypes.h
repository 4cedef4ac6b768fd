#pragma once

#include <string>

#include "game/Prelude.h"

namespace tarnline::highway {

/// No car is ever built as `POLICE`.
enum class CarType { PLAYER, AI, TRAFFIC, POLICE };

enum class OvertakeSide { LEFT, RIGHT };

/// A car's top speed (in the mode's speed unit), acceleration and handling.
struct CarData {
    float speed = 0;
    float acc = 0;
    float handling = 0;

    /// "-> Speed: 200  Acc: 30"
    std::string ToString() const;
};

/// Advanced once a frame by the race, in the order of registration, instead of by a hook of its own.
class IUpdate : public Component {
public:
    virtual void ZTUpdate() = 0;
};

}  // namespace tarnline::highway
