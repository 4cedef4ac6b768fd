/*
 * Plays whole races to check that they are won and lost as the difficulty badge promises. Each
 * parameter names a league and a race in it, which are seeded before the game opens. A race then
 * sets the player's power relative to the current difficulty, lets a driver of a given skill run
 * it, and compares where the two cars are. The last two tests stand outside the parameters and
 * cover the tutorial and the time left for shifting.
 */
#include "game/economy/leagues/LeagueSettings.h"
#include "game/race/RaceTest.h"
#include "game/race/car/GearProperties.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline {
namespace {

using drive::Skill;

// The id is stored as the current league and the name becomes part of the preference keys.
struct Race {
    int leagueId;
    std::string league;
    int level;
};

class RaceBalanceTest : public RaceTest, public testing::WithParamInterface<Race> {
protected:
    // Runs after the base has played its steps and before the game is opened, so the seeds are in
    // place at boot. For {0, BRONZE, 5} they set PlayerCurrentLeague to 0 and LeagueBRONZEKey to
    // 5.
    RaceBalanceTest() {
        const auto& [leagueId, league, level] = GetParam();
        Play(fmt::format("seed PlayerCurrentLeague {0}\nseed League{1}AvKey 1\nseed League{1}Key {2}", leagueId, league,
                         level));
    }

    /// With that many power levels more than the least that reads as challenging. The result is not kept.
    void ExpectRace(int lead, std::string_view badge, Skill skill, bool won) {
        SCOPED_TRACE(fmt::format("{} levels ahead, {}", lead, EnumName(skill)));
        OpenGarage();
        // The game never starts in an event league, which is entered from the map.
        if (GetParam().leagueId >= firstEventLeagueId) Play(fmt::format("enter-league {}", GetParam().leagueId));
        // The difficulty has to be read after the league is entered, or the lead would be measured
        // against another league's race.
        SetPower(RaceDifficultyController::GetCarDifficulty() + lead);
        Play(fmt::format("expect difficulty is {}", badge));
        GoToTheTrack();
        // The drive ends when the engine has started and the player has lost control. The car with
        // the larger x is then ahead.
        drive::RaceDriver(driver, {skill}).DriveUntil([] { return Player().engineStart && !Player().canInput; });
        EXPECT_EQ(Player().transform->Position().x > Opponent().transform->Position().x, won);
        driver.Quit();
    }
};

TEST_P(RaceBalanceTest, SkillDecides) {
    // At even power the skill settles it. Five levels ahead a less exact driver still wins, and
    // five behind the best one here loses.
    ExpectRace(0, "CHALLENGING", Skill::Green, true);
    ExpectRace(0, "CHALLENGING", Skill::Grey, false);
    ExpectRace(5, "EASY", Skill::Near, true);
    ExpectRace(-5, "IMPOSSIBLE", Skill::Green, false);
}

TEST_P(RaceBalanceTest, TheAutomaticVariantWinsWhatIsChallengingAndLosesWhatIsImpossible) {
    // The setting has to be written before the game opens. With it the Grey driver wins the even
    // race that it loses in the test above.
    Play(R"(write remote-config.json '{"autoGear": "AutoGear_A"}')");
    ExpectRace(0, "CHALLENGING", Skill::Grey, true);
    ExpectRace(-5, "IMPOSSIBLE", Skill::Green, false);
}

/// An early race, the last of the list, and one past its end, in every league of the ladder and in the motorcycle's.
std::vector<Race> Races() {
    struct League {
        std::string name;
        int lastRace;
    };
    const League ladder[] = {{"BRONZE", 5},     {"SILVER", 6},  {"GOLD", 7},   {"DIAMOND", 8}, {"MASTER", 8},
                             {"CHAMPIONS", 10}, {"LEGEND", 11}, {"PRIME", 11}, {"ELITE", 14},  {"DIVINE", 16}};
    std::vector<Race> races;
    // The id is the place in the ladder, so the order of the rows matters. SILVER has id 1 and
    // gives races 1, 6 and 7.
    for (int id = 0; id < std::ssize(ladder); ++id) {
        for (const int level : {1, ladder[id].lastRace, ladder[id].lastRace + 1})
            races.push_back({id, ladder[id].name, level});
    }
    for (const int level : {1, 5, 7}) races.push_back({101, "MOTOR", level});
    return races;
}

// League and level together make a distinct name such as BRONZE5, as the test library needs.
INSTANTIATE_TEST_SUITE_P(Leagues, RaceBalanceTest, testing::ValuesIn(Races()),
                         [](const auto& test) { return test.param.league + std::to_string(test.param.level); });

TEST_F(RaceTest, EvenAPoorDriverWithNoUpgradesWinsTheTutorial) {
    Play("seed Tutorial_New 0");
    OpenGarage();
    GoToTheTrack();
    EXPECT_TRUE(drive::RaceDriver(driver, {Skill::Grey}).Finish());
}

TEST_F(RaceTest, TheFirstLeagueLeavesAFifthOfASecondForEveryShift) {
    OpenGarage();
    SetPower(DragLevelManager::LeagueRaceFunnel()->cars.back().difficultyLevel + 5);
    GoToTheTrack();
    DriveUntil([] { return !Player().launch && Player().engineStart; });

    while (Player().HasHigherGear()) {
        // Read before the shift, since the window belongs to the gear being driven.
        const RpmWindow window = GearProperties::Instance()->GetShiftBoundsByGearID(Player().currentGear).Window();
        WaitFor([&] { return Player().shiftUpAvailable && Player().engineRPM > window.min; });
        // The clock starts once a shift is allowed and the revs are inside the window, and runs
        // until they reach its top. Nobody shifts meanwhile, so this is the whole time a player
        // has.
        const double opened = Time::Now();
        WaitFor([&] { return Player().engineRPM >= window.max; });
        EXPECT_GE(Time::Now() - opened, 0.2) << "gear " << Player().currentGear + 1;
        // The race may be over by then, and the finger no longer heard.
        Player().NewGearAdapter();
    }
}

}  // namespace
}  // namespace tarnline
