// Waiting, expecting and looking.

#include <fmt/format.h>

#include "drive/Condition.h"

namespace tarnline::drive {
namespace {

constexpr double usualLimitSeconds = 30;

// The words are read while the line is parsed, and the returned action does the waiting later.
// `wait 2` waits a fixed time, `wait 2 to 5` a drawn one, and `wait until` watches a condition.
const Command wait("wait", [](Words& words) -> Action {
    if (!words.Take("until")) {
        const double seconds = words.Duration();
        if (!words.Take("to")) return [seconds](Driver& driver) { driver.Wait(seconds); };
        const double most = words.Duration();
        // `wait 5 to 2` fails while parsing, before anything is played. Equal bounds pass.
        if (most < seconds) words.Fail("the longer wait comes second");
        // The draw is made inside the action, so under `repeat` each round draws its own wait.
        return [seconds, most](Driver& driver) { driver.Wait(driver.DrawSeconds(seconds, most)); };
    }

    const Condition condition(words);
    const double limit = words.Take("within") ? words.Duration() : usualLimitSeconds;
    // Copies are captured because the condition and the limit are locals of the parser, which has
    // returned by the time the action runs.
    return [=](Driver& driver) {
        if (driver.WaitUntil([&] { return condition.Holds(driver); }, limit)) return;
        throw Failure(fmt::format("after {} s, {}", limit, condition.Explain(driver)));
    };
});

// Checks the condition once, with no time allowed for it to come true, unlike `wait until`.
const Command expect("expect", [](Words& words) -> Action {
    return [condition = Condition(words)](Driver& driver) {
        driver.Start();
        if (!condition.Holds(driver)) throw Failure(condition.Explain(driver));
    };
});

const Command remember("remember", [](Words& words) -> Action {
    const Reading reading = NamedValue::Parse(words);
    words.Require("as");
    return [reading, name = words.Text("a name")](Driver& driver) {
        driver.Start();
        // The value is kept as text, and a second `remember` under the same name replaces it.
        // `money-since` turns the text back into a number, so it fails on one that does not spell
        // a number.
        driver.remembered[name] = reading(driver).ToString();
    };
});

const Command print("print", [](Words& words) -> Action {
    return [reading = NamedValue::Parse(words)](Driver& driver) {
        driver.Start();
        fmt::print("{}\n", reading(driver).ToString());
    };
});

const Command picture("picture", [](Words& words) -> Action {
    return [name = words.Text("the picture's name")](Driver& driver) {
        fmt::print("picture: {}\n", driver.TakePicture(name).string());
    };
});

const Command overdraw("overdraw", [](Words& words) -> Action {
    return [name = words.Text("the picture's name")](Driver& driver) {
        fmt::print("picture: {}\n", driver.TakeOverdrawPicture(name).string());
    };
});

const Command repeat("repeat", [](Words& words) -> Action {
    const double times = words.Number("how many times");
    // The rest of the line is parsed once, and that one action is run every round. A count of zero
    // or less runs it not at all.
    return [times, action = Command::Parse(words)](Driver& driver) {
        for (int done = 0; done < times; ++done) action(driver);
    };
});

}  // namespace
}  // namespace tarnline::drive
