// What happens to the phone and the application, outside the game.

#include <fstream>

#include "app/Session.h"
#include "drive/Vocabulary.h"

namespace tarnline::drive {
namespace {

using namespace engine;

/// 3 is an int, 3.0 a float, and "3" a text.
StoredValue ParseStoredValue(Words& words) {
    // This must come first: `As` passes on a word's text without its quotes, so a quoted "3" would
    // otherwise be read as a number.
    if (words.NextIsQuoted()) return words.Text("a text");
    return words.As("a number, or a text in quotes", [](const std::string& word) -> std::optional<StoredValue> {
        const std::optional<double> number = ParseNumber(word);
        if (!number) return std::nullopt;
        // The spelling decides, not the value: 3.0 and 3e2 are floats though both are whole.
        if (word.find_first_of(".eE") != std::string::npos) return static_cast<float>(*number);
        // What gets here is whole, so a cast that changes it means that it does not fit. It is
        // refused rather than stored altered.
        if (SaturatingCast(*number) != *number) return std::nullopt;
        return SaturatingCast(*number);
    });
}

// A duration is never negative, so the sign comes from the direction alone: `back 2h` gives -7200
// s.
TimeSpan ParseShift(Words& words) {
    const bool forward = words.OneOf({"forward", "back"}) == "forward";
    const TimeSpan span = TimeSpan::FromSeconds(words.Duration());
    return forward ? span : -span;
}

const Command open("open", [](Words& words) -> Action {
    return [scene = words.Text("a scene's name")](Driver& driver) { driver.Open(scene); };
});

const Command start("start", [](Words&) -> Action { return &Driver::Step; });
const Command quit("quit", [](Words&) -> Action { return &Driver::Quit; });

const Command restart("restart", [](Words&) -> Action {
    return [](Driver& driver) {
        driver.Restart();
        driver.Step();
    };
});

const Command pause("pause", [](Words& words) -> Action {
    return [seconds = words.Duration()](Driver& driver) { driver.Pause(seconds); };
});

const Command seed("seed", [](Words& words) -> Action {
    // The key is read in a statement of its own because the order in which a lambda's captures are
    // initialized is unspecified, and the key must leave the line before the value.
    const std::string key = words.Text("a key of the store");
    return [key, value = ParseStoredValue(words)](Driver& driver) { driver.Seed(key, value); };
});

const Command write("write", [](Words& words) -> Action {
    const std::string name = words.Text("the name of a file in the data folder");
    return [name, text = words.Text("the file's text")](Driver& driver) {
        std::filesystem::create_directories(driver.device->Folder());
        std::ofstream file(driver.device->Folder() / name);
        // The flush brings out a failed write here, while it can still be reported. Left to the
        // destructor, it would pass unnoticed. A file already there is replaced.
        if (!(file << text << std::flush)) throw Failure("the file cannot be written");
    };
});

const Command date("date", [](Words& words) -> Action {
    if (words.NextIsQuoted()) {
        const DateTime moment = words.As("a date, such as \"2025-06-30 23:50:00\"", DateTime::Parse);
        // The date given is the true time, and the device keeps its error on top: with a clock an
        // hour fast, 23:50 sets the device to 00:50 on the next day.
        return [moment](Driver& driver) { driver.clock->utc = moment + driver.clockError; };
    }
    // Time itself moves here, so the clock shifts and its error stays as it was.
    return [shift = ParseShift(words)](Driver& driver) { driver.clock->utc = driver.clock->utc + shift; };
});

// Only the device's idea of the time changes. Clock and error move by the same span, so the true
// time, the clock less its error, stands still: after `back 2h` both are two hours lower. A later
// `date` with a quoted moment relies on this error.
const Command deviceClock("device-clock", [](Words& words) -> Action {
    return [shift = ParseShift(words)](Driver& driver) {
        driver.clock->utc = driver.clock->utc + shift;
        driver.clockError = driver.clockError + shift;
    };
});

const Command network("network", [](Words& words) -> Action {
    return [on = words.OneOf({"on", "off"}) == "on"](Driver& driver) { driver.network->connected = on; };
});

const Command size("size", [](Words& words) -> Action {
    return [pixels = words.As("a size, such as 540x960", ParseScreenSize)](Driver& driver) {
        driver.SetScreenSize(pixels);
    };
});

}  // namespace
}  // namespace tarnline::drive
