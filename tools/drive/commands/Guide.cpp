// What a new player does between the guide's steps.

#include "drive/Condition.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Screen.h"

namespace tarnline::drive {
namespace {

constexpr int mostHolds = 40;
constexpr double holdSeconds = 4;
constexpr double restSeconds = 2;
constexpr engine::Vec2 pad{0.5f, 0.55f};

const Command driftUntil("drift-until", [](Words& words) -> Action {
    return [condition = Condition(words)](Driver& driver) {
        const auto holds = [&] { return condition.Holds(driver); };
        for (int hold = 0; hold < mostHolds; ++hold) {
            driver.Press(pad * engine::Vec2(engine::Screen::Size()));
            const bool reached = driver.WaitUntil(holds, holdSeconds);
            driver.Release();
            if (reached || driver.WaitUntil(holds, restSeconds)) return;
        }
        throw Failure("after much drifting, " + condition.Explain(driver));
    };
});

}  // namespace
}  // namespace tarnline::drive
