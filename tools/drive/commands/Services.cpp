// The outside services: A/B groups, outages, adverts and the journal.

#include <fstream>

#include <fmt/format.h>

#include "drive/Controls.h"
#include "drive/Vocabulary.h"
#include "game/services/config/ABGroups.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/outside/local/HouseAdvert.h"
#include "game/services/outside/local/Journal.h"
#include "game/services/outside/local/LocalRemoteConfig.h"

namespace tarnline::drive {
namespace {

// How long `EndAdvertBy` waits for the advert's button before it gives up.
constexpr double advertLimitSeconds = 10;

// Reads one word as a member of the enum. Each name is added with a space before it, so the
// expectation reads as "one of" followed by the names, and it stays right when the enum gains a
// member.
template <class Enum>
Enum ReadMember(Words& words) {
    std::string names;
    for (const engine::EnumMember& member : engine::EnumMembers<Enum>()) names += fmt::format(" {}", member.name);
    return words.As("one of" + names, ParseEnum<Enum>);
}

// Changes one key by reading the whole file, editing the members and writing everything back, so
// other keys are kept. When no values can be read it starts from an empty object.
void SetRemoteValue(const std::filesystem::path& folder, const std::string& key, std::string_view value) {
    engine::JsonObject values =
        LocalRemoteConfig::ReadFile(folder / LocalRemoteConfig::fileName).value_or(engine::JsonObject());
    // The old entry goes before the new one is added, so the key stands in the file once, however
    // often it is set.
    std::erase_if(values, [&](const engine::JsonMember& member) { return member.name == key; });
    values.push_back({key, std::string(value)});
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / LocalRemoteConfig::fileName);
    // The flush comes before the test because a failed write may not show while the text is still
    // buffered.
    if (!(file << engine::ToJson(values) << std::flush)) throw Failure("the remote configuration cannot be written");
}

bool IsAdvertUp() {
    return static_cast<bool>(FindObjectOfType<HouseAdvert>());
}

// Waits until the named button can be tapped, not merely until an advert exists, then taps it and
// steps the game on.
void EndAdvertBy(Driver& driver, const std::string& button) {
    if (!driver.WaitUntil([&] { return CanTap(button); }, advertLimitSeconds)) throw Failure("no advert came up");
    driver.Tap(TouchPoint(button));
    // The game hears of it a frame later, and has the next advert a frame after that.
    driver.Step();
    driver.Step();
}

// Counts the journal lines that contain all the texts, in any order. The flush has to come first,
// or entries still waiting to be written would be missed.
int CountEvents(Driver& driver, const std::vector<std::string>& texts) {
    Journal::Flush();
    std::ifstream file(driver.device->Folder() / Journal::fileName);
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        // The test adds 1 for a matching line and 0 for any other.
        count += std::ranges::all_of(texts, [&](const auto& text) { return line.find(text) != std::string::npos; });
    }
    return count;
}

std::vector<std::string> ReadEventTexts(Words& words) {
    // The quotes make the name match a whole JSON string: "start" in quotes is not found inside
    // "race_start". The texts after `with` are matched as they are, anywhere in the line.
    std::vector<std::string> texts{'"' + words.Text("the name of an event or a call") + '"'};
    while (words.Take("with")) texts.push_back(words.Text("a text to find in the same line"));
    return texts;
}

const Command group("group", [](Words& words) -> Action {
    const std::string key = words.Text("the key of an A/B test");
    return [key, value = ReadMember<ABGroups>(words)](Driver& driver) {
        SetRemoteValue(driver.device->Folder(), key, EnumName(value));
    };
});

const Command outage("outage", [](Words& words) -> Action {
    // Read in a statement of its own, before `on` or `off`, because the words are taken in that
    // order.
    const Outage which = ReadMember<Outage>(words);
    return [which, begins = words.OneOf({"on", "off"}) == "on"](Driver& driver) {
        begins ? driver.outages->Begin(which) : driver.outages->End(which);
    };
});

const Command advert("advert", [](Words& words) -> Action {
    // The two words differ in the button that ends the advert: `AdvertDone` for `watch` and
    // `AdvertClose` for `close`.
    const bool watch = words.OneOf({"watch", "close"}) == "watch";
    return [watch](Driver& driver) { EndAdvertBy(driver, watch ? "AdvertDone" : "AdvertClose"); };
});

const NamedValue advertUp("advert", [](Driver&) { return IsAdvertUp(); });

const NamedValue currentGroup("group", [](Words& words) -> Reading {
    return [key = words.Text("the key of an A/B test")](Driver&) {
        return EnumName(QuarrowABModule::Instance->GetValue(key));
    };
});

const NamedValue event("event", [](Words& words) -> Reading {
    return [texts = ReadEventTexts(words)](Driver& driver) { return CountEvents(driver, texts) > 0; };
});

const NamedValue events("events", [](Words& words) -> Reading {
    return [texts = ReadEventTexts(words)](Driver& driver) { return CountEvents(driver, texts); };
});

}  // namespace
}  // namespace tarnline::drive
