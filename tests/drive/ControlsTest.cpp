#include <gtest/gtest.h>

#include "Steps.h"
#include "drive/Controls.h"
#include "engine/platform/Screen.h"

namespace tarnline::drive {
namespace {

// The monkey's random touches keep off the developer's console as its chosen controls do: its cheats mint money that
// the witness would take for the game's own payments, such as a won race's second.
TEST(PlayersPoints, TheDevelopersConsoleIsNoPlayersAndTheGarageAndTheSettingsAre) {
    Driver driver({});
    Play(driver, "include steps/boot.steps");
    EXPECT_TRUE(IsPlayersPoint(TouchPoint("SettingsButton")));
    EXPECT_TRUE(IsPlayersPoint(engine::Vec2(engine::Screen::Size()) * 0.5f));
    Play(driver, R"(tap SettingsButton
                    wait 1)");
    EXPECT_FALSE(IsPlayersPoint(TouchPoint("DeveloperButton")));
    EXPECT_TRUE(IsPlayersPoint(TouchPoint("CloseSettings")));
    Play(driver, R"(repeat 5 tap DeveloperButton
                    tap DebugConsoleTrigger
                    wait 0.5)");
    EXPECT_FALSE(IsPlayersPoint(TouchPoint("Add 5ab")));
    driver.Quit();
}

}  // namespace
}  // namespace tarnline::drive
