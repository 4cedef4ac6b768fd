#pragma once

#include "drive/Driver.h"
#include "engine/math/Random.h"
#include "game/race/car/DragRules.h"

namespace tarnline {
class PlayerCarMovement;
}

namespace tarnline::drive {

enum class Skill {
    /// The middle of every window.
    Green,
    /// Just outside every window, below and above in turn.
    Near,
    /// Far outside every window, below and above in turn.
    Grey,
    /// Aims for the middle, and is early or late as a person is.
    Human,
};

struct RaceStyle {
    Skill skill = Skill::Green;
    /// Fires a charge, if there is one, in third gear.
    bool nitro = false;
};

/// Drives a drag race by touch, watching the needle, and does as the tutorial says. It may take over at any moment
/// from the race button on.
class RaceDriver {
public:
    RaceDriver(Driver& driver, RaceStyle style);

    /// Until the win or the fail screen is up. True for a win.
    bool Finish();
    /// Lifts the finger afterwards. Throws a `Failure` when the race is over first, or never ends.
    void DriveUntil(const std::function<bool()>& done);

private:
    void Step();
    void Rev(const PlayerCarMovement& car);
    void Race(const PlayerCarMovement& car);
    /// The engine speed at which to act. Attempt 0 is the launch, and 1 the first shift.
    float Aim(RpmWindow window, int attempt, float rpmPerSecond) const;
    void SetFinger(bool down);

    Driver& driver;
    RaceStyle style;
    /// Of the human's timing. Each attempt draws from a stream of its own, so that it keeps to one error.
    uint64_t seed;
    Handle<PlayerCarMovement> player;
    float lastRpm = 0;
    bool fingerDown = false;
};

}  // namespace tarnline::drive
