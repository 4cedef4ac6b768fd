// What can be asked of any game that the engine runs.

#include <fstream>

#include <fmt/format.h>

#include "drive/Controls.h"
#include "drive/Vocabulary.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Interface.h"
#include "game/services/outside/local/Journal.h"

namespace tarnline::drive {
namespace {

using namespace engine;

/// For a value that takes one word.
template <class Read>
NamedValue::Parser About(std::string_view what, Read read) {
    // Builds a parser that takes the word at once and returns a reading that calls `read` with it
    // each time. `what` is kept as a view, so its text must outlive the parser, as a literal does.
    return [=](Words& words) -> Reading {
        return [read, word = words.Text(what)](Driver& driver) -> Value { return read(driver, word); };
    };
}

// One object in view is enough when several share the name; with no such object the answer is
// false.
bool IsVisible(Driver&, const std::string& name) {
    return std::ranges::any_of(FindObjects(name), [](const Handle<GameObject>& object) { return IsInView(*object); });
}

// True as soon as one object of this name is probed as disabled. An object that is missing, or out
// of reach for another reason, does not count.
bool IsDisabled(Driver&, const std::string& name) {
    return std::ranges::any_of(FindObjects(name), [](const Handle<GameObject>& object) {
        return Interface::ProbeControl(*object).reach == Reach::Disabled;
    });
}

/// A float reads as its shortest spelling, so that a stored 0.1 is 0.1.
std::string Stored(Driver&, const std::string& key) {
    const StoredValue& value = Prefs::Get(key);
    // The value is tried as an int, then as a float, and is otherwise read as a string. The float
    // must not be widened first: 0.1 as a double would print as 0.10000000149011612.
    if (const int* whole = std::get_if<int>(&value)) return fmt::to_string(*whole);
    if (const float* real = std::get_if<float>(&value)) return fmt::to_string(*real);
    return Prefs::GetString(key);
}

// Looks for the text anywhere within a logged message, with case counting.
bool WasLogged(Driver& driver, const std::string& text) {
    return std::ranges::any_of(driver.Logged(),
                               [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

std::string FileText(Driver& driver, const std::string& name) {
    // The journal is written by a worker, which may not have caught up.
    Journal::Flush();
    // A file that cannot be opened reads as an empty text, so a script can wait for one that has
    // yet to be written.
    std::ifstream file(driver.device->Folder() / name);
    return {std::istreambuf_iterator<char>(file), {}};
}

constexpr std::string_view objectName = "an object's name";

const NamedValue visible("visible", About(objectName, IsVisible));
// The exact opposite of `visible`, so it also holds when no object of that name exists.
const NamedValue gone("gone", About(objectName, std::not_fn(IsVisible)));
const NamedValue ready("ready", About(objectName, [](Driver&, const std::string& name) { return CanTap(name); }));
const NamedValue disabled("disabled", About(objectName, IsDisabled));
// Gives the point as whole pixels, x before y, such as "540 480".
const NamedValue touchPoint("touch-point", About(objectName, [](Driver&, const std::string& name) {
                                const Vec2 point = TouchPoint(name);
                                return fmt::format("{:.0f} {:.0f}", point.x, point.y);
                            }));
const NamedValue text("text", About(objectName, [](Driver&, const std::string& name) { return TextOf(name); }));
const NamedValue stored("stored", About("a key of the store", Stored));
const NamedValue logged("logged", About("a text to find in the log", WasLogged));
const NamedValue file("file", About("the name of a file in the data folder", FileText));

const NamedValue scene("scene", [](Driver&) { return SceneManager::ActiveName(); });
// Formatted as text here, for the same short spelling that `stored` gives a float.
const NamedValue timeScale("time-scale", [](Driver&) { return fmt::to_string(Time::Scale()); });
const NamedValue date("date", [](Driver&) { return Clock::LocalNow().ToString(); });
// A count of the device's recorded vibrations, so a script compares two readings to notice a new
// one.
const NamedValue vibrations("vibrations", [](Driver& driver) { return driver.device->vibrations.size(); });
// The address opened last, or an empty text before the first; the check is needed because `back`
// on an empty list is undefined.
const NamedValue link("link", [](Driver& driver) {
    return driver.device->openedUrls.empty() ? std::string() : driver.device->openedUrls.back();
});

}  // namespace
}  // namespace tarnline::drive
