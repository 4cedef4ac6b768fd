// Following the guide, or doing without her.

#include <fstream>

#include "drive/Condition.h"
#include "drive/Vocabulary.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Json.h"

namespace tarnline::drive {
namespace {

const std::string guideTest = "jessica_tutorial";

// Together these bound the command: 40 holds of up to 4 s, each followed by a rest of up to 2 s,
// make at most about 240 s of waiting.
constexpr int mostHolds = 40;
constexpr double holdSeconds = 4;
constexpr double restSeconds = 2;
// A share of the screen's width and height, scaled at each press: on 540x960 it falls at 270, 528.
constexpr engine::Vec2 pad{0.5f, 0.55f};

const Command driftUntil("drift-until", [](Words& words) -> Action {
    return [condition = Condition(words)](Driver& driver) {
        const auto holds = [&] { return condition.Holds(driver); };
        for (int hold = 0; hold < mostHolds; ++hold) {
            driver.Press(pad * engine::Vec2(engine::Screen::Size()));
            // The result is kept until after the release, so that the command never returns with
            // the finger still down. The rest is watched too, for a condition that comes true only
            // once the finger is up.
            const bool reached = driver.WaitUntil(holds, holdSeconds);
            driver.Release();
            if (reached || driver.WaitUntil(holds, restSeconds)) return;
        }
        throw Failure("after much drifting, " + condition.Explain(driver));
    };
});

const Command skipGuide("skip-guide", [](Words&) -> Action {
    return [](Driver& driver) {
        std::filesystem::create_directories(driver.device->Folder());
        const auto path = driver.device->Folder() / "remote-config.json";
        std::string text = "{}";
        // Reading up to a null character takes in the whole text, line breaks included. Without a
        // file the text stays an empty object.
        if (std::ifstream file(path); file) std::getline(file, text, '\0');

        // A journey that chooses a group itself, or breaks the file on purpose, keeps what it wrote.
        auto config = engine::ParseJsonObject(text);
        if (!config || std::ranges::count(*config, guideTest, &engine::JsonMember::name) != 0) return;
        config->push_back({guideTest, std::string("JessicaTutorial_Def")});
        // Opening the stream empties the file, so the whole config is written back, with the
        // members it already had.
        std::ofstream(path) << engine::ToJson(*config);
    };
});

}  // namespace
}  // namespace tarnline::drive
