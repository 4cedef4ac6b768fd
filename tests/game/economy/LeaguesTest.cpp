#include "EconomyTest.h"
#include "game/economy/income/MoneyTextTop.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/tunings/QuestStateSaver.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/race/car/CarConfigurator.h"
#include "game/rewards/shop/IAPProductController.h"
#include "game/services/analytics/AdjustTokens.h"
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

// Stored keys are built from the names and ids, and several tables are read by id, so a gap, a twin or a missing row
// mixes up or loses a player's progress.
TEST_F(LeagueLadder, TheTenMainLeaguesFollowOneAnotherEachWithItsOwnCarAndGarage) {
    Boot();
    std::set<std::string> names, cars, garages, tuningKeys;
    Handle<LeagueSettings> previous;
    int id = 0;
    for (Handle<LeagueSettings> league = Ladder().allLeagues.front(); league; league = league->nextLeague, ++id) {
        SCOPED_TRACE(league->LeagueName);
        EXPECT_EQ(league->LeagueID, id);
        EXPECT_EQ(league->previousLeague, previous);
        EXPECT_EQ(Ladder().FindLeague(id), league);
        EXPECT_TRUE(names.insert(league->LeagueName).second);
        EXPECT_TRUE(std::ranges::none_of(league->LeagueName, [](char c) { return std::islower(c); }));
        EXPECT_TRUE(cars.insert(league->LeagueCarPath()).second);
        EXPECT_TRUE(garages.insert(league->LeagueDriftEnvironmentPath).second);
        EXPECT_TRUE(league->GetCar());
        EXPECT_TRUE(league->GetDriftEnvironment());
        EXPECT_TRUE(league->LeagueUpgradeSettingsA && league->LeagueRaceFunnelA);
        ASSERT_TRUE(league->QuestSettings());
        EXPECT_GE(league->QuestSettings()->InitialQuests.size(), 6u);

        EXPECT_TRUE(tuningKeys.insert(QuestStateSaver::Instance->GetSubjectKeyByLeagueId(id)).second);
        // The tabs are looked up by the stored id alone.
        LeagueManager::SetCurrentLeagueID(id);
        EXPECT_EQ(CustomizationManager::Instance->GetCurrentLeagueCustomizationConnection()
                      .CustomizationQuestConnection.size(),
                  8u);
        if (previous) {
            EXPECT_GT(IAPProductController::Instance()->GetCashByLeagueID(id),
                      IAPProductController::Instance()->GetCashByLeagueID(id - 1));
        }
        previous = league;
    }
    EXPECT_EQ(id, 10);
    EXPECT_FALSE(tuningKeys.contains(""));
    EXPECT_EQ(Bronze().LeagueNameForAnalytics, "bronze");
}

// The attribution service tells events apart by their tokens alone. The first league opens with the install.
TEST_F(LeagueLadder, EveryLaterLeaguesFirstOpeningHasAnAttributionTokenOfItsOwn) {
    Boot();
    std::map<std::string, std::string> nameOfToken;
    for (const Token& row : AdjustTokens::Instance()->_tokens) {
        EXPECT_TRUE(nameOfToken.emplace(row.token, row.tokenName).second)
            << row.tokenName << " shares " << row.token << " with " << nameOfToken[row.token];
    }
    for (const auto& league : Ladder().allLeagues) {
        if (league == Ladder().allLeagues.front()) continue;
        EXPECT_TRUE(AdjustTokens::Instance()->GetToken(league->LeagueNameForAnalytics + "_league"))
            << league->LeagueName;
    }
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

// A reward can land after the race button has been pressed, as when an advert for the formula car fails to show. The
// garage and its car are on their way out by then: the race keeps its car, and the formula car waits in the garage.
TEST_F(LeagueLadder, AFormulaCarGrantedAsTheRaceLoadsWaitsForTheGarage) {
    Play("include steps/racer.steps");
    Boot();
    Play("wait until ready RaceButton\ntap RaceButton");
    const Handle<GameObject> racer = Ladder().currentCar;
    EventManager::instance->StartReward(RewardedType::F1);
    Play("wait until screen is DRAG within 10\nwait 1");
    EXPECT_EQ(Ladder().currentCar, racer);
    EXPECT_FALSE(Ladder().IsMoving());
    Play(
        "drive green\nexpect screen is WIN\nwait until ready WinNoThanks\ntap WinNoThanks\nwait until screen is GAME "
        "within 10\nwait 2");
    FinishMove();
    const auto cars = FindObjectsOfType<CarConfigurator>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars.front()->gameObject, Ladder().currentCar);
    EXPECT_NE(Ladder().currentCar, racer);
    EXPECT_TRUE(Ladder().f1Active);
}

}  // namespace
}  // namespace tarnline
