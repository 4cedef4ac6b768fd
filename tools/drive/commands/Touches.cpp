// What a finger and a keyboard do.

#include <fmt/format.h>

#include "drive/Controls.h"
#include "drive/Vocabulary.h"
#include "engine/assets/Enum.h"
#include "engine/platform/Input.h"

namespace tarnline::drive {
namespace {

using namespace engine;

// The time that `move` and `drag` take when no `over` is given.
constexpr double usualDragSeconds = 0.3;

/// Worked out when the finger gets there, since controls move.
using Place = std::function<Vec2(Driver&)>;

// Accepts numbers from 0 to 1, both ends included. Other text gives no value, so a pixel position
// such as 540 is refused when the command is parsed.
std::optional<float> ParseFraction(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || *number < 0 || *number > 1) return std::nullopt;
    return static_cast<float>(*number);
}

/// A control's name, or `at X Y`.
Place ParsePlace(Words& words) {
    // Without `at` the word is a control's name. It is looked up when the action runs, after the
    // game has been started.
    if (!words.Take("at")) {
        return [name = words.Text("a control's name, or \"at X Y\"")](Driver& driver) {
            driver.Start();
            return TouchPoint(name);
        };
    }
    // x and y are read in separate statements to fix their order; as arguments of one call they
    // could be read either way round.
    const float x = words.As("a fraction of the screen's width, from 0 to 1", ParseFraction);
    const float y = words.As("a fraction of the screen's height, from 0 to 1", ParseFraction);
    return [=](Driver& driver) {
        driver.Start();
        // Scales the fractions to the screen's present size: 0.5 and 0.25 on a screen of 1080 by
        // 1920 give 540 and 480.
        return Vec2(x, y) * Vec2(Screen::Size());
    };
}

// Moves the pointer in a straight line from where it is now, in equal parts. It neither presses
// nor releases, which is left to the caller.
void Slide(Driver& driver, Vec2 to, double seconds) {
    const Vec2 from = Input::Pointer().position;
    // At 60 frames a second, 0.3 seconds would make 18 moves. The minimum of one lets a duration
    // of 0 still arrive and keeps the division below from dividing by zero.
    const float frames = std::max(1.0f, std::round(static_cast<float>(seconds) * Time::framesPerSecond));
    // Counting from 1 up to and including `frames` skips the starting point and makes the last
    // fraction exactly 1, so the finger ends on the target.
    for (int frame = 1; static_cast<float>(frame) <= frames; ++frame) {
        driver.MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    }
}

const Command tap("tap", [](Words& words) -> Action {
    return [place = ParsePlace(words)](Driver& driver) { driver.Tap(place(driver)); };
});

const Command press("press", [](Words& words) -> Action {
    return [place = ParsePlace(words)](Driver& driver) { driver.Press(place(driver)); };
});

const Command release("release", [](Words&) -> Action { return &Driver::Release; });

const Command hold("hold", [](Words& words) -> Action {
    const Place place = ParsePlace(words);
    words.Require("for");
    return [place, seconds = words.Duration()](Driver& driver) {
        driver.Press(place(driver));
        driver.Wait(seconds);
        driver.Release();
    };
});

// Slides without touching the press state, so `press`, several moves and `release` can make up one
// longer gesture.
const Command move("move", [](Words& words) -> Action {
    const Place place = ParsePlace(words);
    const double seconds = words.Take("over") ? words.Duration() : usualDragSeconds;
    return [=](Driver& driver) { Slide(driver, place(driver), seconds); };
});

const Command drag("drag", [](Words& words) -> Action {
    const Place from = ParsePlace(words);
    words.Require("to");
    const Place to = ParsePlace(words);
    const double seconds = words.Take("over") ? words.Duration() : usualDragSeconds;
    return [=](Driver& driver) {
        // The end is worked out before the finger goes down, so whatever the press moves does not
        // shift the target.
        const Vec2 end = to(driver);
        driver.Press(from(driver));
        Slide(driver, end, seconds);
        driver.Release();
    };
});

const Command key("key", [](Words& words) -> Action {
    // The step between press and release lets the game run with the key down, and the last one
    // lets it run with the key up again.
    return [which = words.As("a key, such as T, Digit8, F1 or Escape", ParseEnum<Key>)](Driver& driver) {
        driver.Start();
        Input::PressKey(which);
        driver.Step();
        Input::ReleaseKey(which);
        driver.Step();
    };
});

const Command controls("controls", [](Words&) -> Action {
    return [](Driver& driver) {
        driver.Start();
        fmt::print("controls:\n");
        for (const Handle<GameObject>& control : ReachableControls()) fmt::print("  {}\n", control->Path());
    };
});

}  // namespace
}  // namespace tarnline::drive
