#include <gtest/gtest.h>

#include "Steps.h"
#include "drive/FairPlayer.h"
#include "engine/storage/Prefs.h"

namespace tarnline::drive {
namespace {

// The league's panel, opened before the guide's formula-car step began, lies over the guide's backdrop: a person
// closes it before taking the car that the guide points at, where a tap on the middle of the screen would find only
// the panel.
TEST(FairPlayer, ClosesAPanelThatLiesOverTheGuideBeforeFollowingIt) {
    Driver driver({});
    Play(driver, R"(write remote-config.json '{"jessica_tutorial": "JessicaTutorial_A"}'
                    seed JTutorialStepIndex 7
                    seed MyFirstTime 1
                    start
                    wait until ready StartScreen
                    wait 1
                    tap StartScreen
                    wait 2
                    tap NextLeague
                    wait until ready LeagueInfoOk
                    wait until visible GuideBackdrop within 60
                    expect ready LeagueInfoOk)");
    FairPlayer player(driver);
    for (int act = 0; act < 20 && engine::Prefs::GetInt("JTutorialCompleted") != 1; ++act) player.Act();
    EXPECT_EQ(engine::Prefs::GetInt("JTutorialCompleted"), 1);
    driver.Quit();
}

}  // namespace
}  // namespace tarnline::drive
