#include "EconomyTest.h"
#include "game/economy/income/MoneyTextTop.h"
#include "game/race/car/CarConfigurator.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

using LeagueLadder = EconomyTest;

TEST_F(LeagueLadder, AStoredLeagueThatDoesNotExistGivesWayToTheFirst) {
    Play("seed PlayerCurrentLeague 57\nseed PlayerAvMaxLeague 57");
    Boot();
    Play("expect logged 'stored id 57'\nexpect stored PlayerCurrentLeague is 0\nwait until ready RaceButton");
    EXPECT_EQ(LeagueManager::AvailableMaxLeagueID(), 1);
    EXPECT_TRUE(Ladder().currentCar);
}

TEST_F(LeagueLadder, TheGameNeverStartsInAnEventLeague) {
    Play("seed PlayerCurrentLeague 101\nseed PlayerAvMaxLeague 1");
    Boot();
    EXPECT_EQ(Ladder().currentLeague->LeagueID, 1);

    LeagueManager::SetCurrentLeagueID(firstEventLeagueId);
    LeagueManager::SetCurrentLeagueID(0);
    EXPECT_EQ(LeagueManager::AvailableMaxLeagueID(), 1);
}

TEST_F(LeagueLadder, TheGoalOpensTheNextLeagueAndEndsTheRankedWins) {
    Play("seed LeagueSILVERAvKey 0");
    Boot();
    // The load has counted as a race played, but not as a ranked one.
    EXPECT_EQ(LeagueManager::TotalLevelProgressCount(), 1);
    EXPECT_EQ(LeagueManager::RankedLevelProgressCount(), 0);

    Bronze().beatCarForNextLevel = 2;
    const std::tuple<bool, int, int> afterEachWin[] = {{false, 1, 2}, {true, 2, 3}, {true, 2, 4}};
    for (const auto& [open, ranked, total] : afterEachWin) {
        Ladder().NextRace();
        EXPECT_EQ(Silver().IsLeagueAvailable(), open);
        EXPECT_EQ(LeagueManager::RankedLevelProgressCount(), ranked);
        EXPECT_EQ(LeagueManager::TotalLevelProgressCount(), total);
    }
}

TEST_F(LeagueLadder, ALockedLeagueIsOnlyGlimpsed) {
    Play("seed LeagueSILVERAvKey 0");
    Boot();
    Ladder().NextLeague();
    EXPECT_EQ(Ladder().currentLeague->LeagueID, 1);
    FinishMove();
    EXPECT_EQ(Ladder().currentLeague->LeagueID, 0);
    EXPECT_EQ(LeagueManager::AvailableMaxLeagueID(), 0);
}

TEST_F(LeagueLadder, NoMoveBeginsUntilTheLastIsOver) {
    Boot();
    const auto loads = CountOf(EventManager::OnLeagueLoaded);
    const auto swaps = CountOf(LeagueManager::OnEvolveRoutineEnded);
    Ladder().NextLeague();
    for (int frame = 0; frame < 60; ++frame) {
        Ladder().PreviousLeague();
        Ladder().LoadSpecificLeague(0);
        driver.Step();
    }
    FinishMove();
    EXPECT_EQ(LeagueManager::CurrentLeagueID(), 1);
    EXPECT_EQ(*loads, 1);
    EXPECT_EQ(*swaps, 1);
}

TEST_F(LeagueLadder, WithNoTracksListedTheEnvironmentIsStillAnnounced) {
    Play("skip-guide\nstart");
    GeneralSettings::Instance()->dragEnvironmentPaths.clear();
    Boot();
    const auto announced = CountOf(EventManager::OnEnvironmentSpawned);
    Ladder().LoadEnvironment(Scenes::DRAG);
    EXPECT_EQ(*announced, 1);
    EXPECT_FALSE(Ladder().currentDragEnv);
    Play("expect logged dragEnvironmentPaths");
}

// The income label leaves the car when a swap starts and gets back on when it ends, so a late end would destroy it.
TEST_F(LeagueLadder, ANewSwapCancelsTheOldAtAnyMoment) {
    Play("group money_text MoneyText_A");
    Boot();
    const auto label = FindObjectOfType<MoneyTextTop>();
    ASSERT_TRUE(label);
    for (const double seconds : {0.02, 0.2, 0.45, 0.62}) {
        SCOPED_TRACE(seconds);
        const auto ends = CountOf(LeagueManager::OnEvolveRoutineEnded);
        EventManager::instance->StartReward(RewardedType::F1);
        driver.Wait(seconds);
        EventManager::instance->EndReward(RewardedType::F1);
        FinishMove();
        EXPECT_EQ(*ends, 1);
        EXPECT_EQ(FindObjectsOfType<CarConfigurator>().size(), 1u);
        ASSERT_TRUE(label);
    }
}

}  // namespace
}  // namespace tarnline
