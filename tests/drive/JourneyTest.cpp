/*
 * Plays journey scripts and compares what they complain of with the expected text. The fixture
 * writes each script to a file, runs it on a new driver and turns an exception into its message,
 * so an empty string means success. An extra command, sabotage, lets a script make the game itself
 * fail. The last test stands apart and counts the memory allocations of the engine's steady
 * frames.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Allocations.h"
#include "drive/EngineBench.h"
#include "drive/Journey.h"
#include "engine/scene/Component.h"

namespace tarnline::drive {
namespace {

using testing::HasSubstr;

// Throws from its first update, to show that an error inside the game's frame reaches whoever
// plays the journey.
class Saboteur : public engine::Component {
    void Update() override { throw std::runtime_error("a spanner in the works"); }
};

// Nothing refers to this constant by name: constructing it is what makes the word known to
// journeys. The outer function runs when the line is read and the inner one when the step is
// played.
const Command sabotage("sabotage", [](Words&) -> Action {
    return [](Driver&) { engine::GameObject::Create("Saboteur")->AddComponent<Saboteur>(); };
});

class JourneyTest : public testing::Test {
protected:
    struct Case {
        const char* script;
        const char* complaint;
    };

    /// What went wrong; empty when nothing did.
    std::string Play(const std::string& script) {
        // The fixed name is the one that the expected complaints quote, and it lets a script
        // include itself by name.
        const std::filesystem::path file = scratch.Folder() / "test.journey";
        std::ofstream(file) << script;
        try {
            // The driver is made inside the try, so an error while it starts is reported too, and
            // it is gone before the next script begins.
            Driver driver({});
            Journey(file).Play(driver);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    engine::SimulatedDevice scratch;
};

TEST_F(JourneyTest, AMalformedLineGivesItsPlaceAndWhatWasExpected) {
    const Case cases[] = {
        {"# A comment.\n\ntpa Race", "test.journey:3: expected a command ("},
        {"wait soon", "test.journey:1: expected a duration, such as 1.5, 20m, 3h or 2d, found \"soon\""},
        {"tap at 0.5 300", "expected a fraction of the screen's height"},
        {"tap Race twice", "expected the end of the line, found \"twice\""},
        {"expect luck > 3", "expected a value ("},
        {"expect text Title is \"open", "expected a closing quote"},
        {"seed Gold plenty", "expected a number, or a text in quotes"},
        {"include missing.steps", "test.journey:1: expected a file at"},
        {"include test.journey", "test.journey:1: the file includes itself"},
        {"", "expected a command, found none"},
    };
    // The script is all that varies here, so a complaint's line number counts from the script's
    // own first line.
    for (const auto& [script, complaint] : cases) EXPECT_THAT(Play(script), HasSubstr(complaint));
}

TEST_F(JourneyTest, AStepThatDoesNotHoldFailsAndSaysWhy) {
    // Gold reads "120" in this scene, so "> 120" fails by a hair, while the same step without a
    // comparison cannot be judged at all. The first tap on Race brings up the reward, which then
    // covers the button for the second. Sabotage needs the wait after it, as the error comes only
    // once a frame runs.
    const Case cases[] = {
        {"tap Nobody", "test.journey:2: tap Nobody\n  nothing is named \"Nobody\""},
        {"tap Reward/Close", "cannot be touched"},
        {"tap Map", "cannot be touched"},
        {"tap Race\ntap Race", "covered by Kit/Reward"},
        {"expect text Gold > 120", "it is \"120\", against \"120\""},
        {"expect text Gold", "neither true nor false"},
        {"wait until visible Reward within 2", "after 2 s"},
        {"sabotage\nwait 1", "a spanner in the works"},
        {"open nowhere", "nowhere.yaml"},
        {"scenery NightCity", "scenery needs the garage or the race"},
        {"sheet all nowhere", "there is no picture nowhere.png"},
    };
    for (const auto& [script, complaint] : cases) {
        EXPECT_THAT(Play(std::string("open showroom/kit\n") + script), HasSubstr(complaint));
    }
}

TEST_F(JourneyTest, NoJourneyStartsInASceneThatTheGameEntersFromTheFirst) {
    for (const std::string scene : {"NONE", "DRIFT", "DRAG"}) {
        EXPECT_THAT(Play("open " + scene), HasSubstr("the game enters the scene " + scene + " from INIT"));
    }
}

TEST_F(JourneyTest, TheStoreTheFilesAndTheDateOutlastARestart) {
    // Gold is remembered as 9 and then set to 10, so the last value before the restart must be the
    // one that is kept. The clock goes 90 minutes on from 23:00 while the game is not running,
    // which also carries it into the next year.
    EXPECT_EQ(Play(R"(
        seed Gold 9
        write notes.json '{"lucky": 7}'
        date "2025-12-31 23:00:00"
        open showroom/kit
        remember stored Gold as before
        seed Gold 10
        seed Grip 0.1
        quit
        date forward 90m
        restart
        expect stored Gold > $before
        expect stored Grip is 0.1
        expect file notes.json contains '"lucky": 7'
        expect date is "2026-01-01 00:30:00"
    )"),
              "");
}

TEST(EngineBench, ASteadyFrameAllocatesNothing) {
    const int64_t before = AllocationCount();
    const EngineCost cost = MeasureEngine();
    // The measurement as a whole must allocate something. If the counter stood still, the zero
    // expected below would prove nothing.
    ASSERT_GT(AllocationCount(), before) << "nothing is counting";
    EXPECT_EQ(cost.frameAllocations, 0);
}

}  // namespace
}  // namespace tarnline::drive
