/*
 * Follows a league's tunings from purchase to store and back, in a booted game. QuestCompleted on
 * a league's settings marks a tuning, raises an event, changes the factors and writes a record
 * under that league's own key; the tests then restart the game or move along the ladder and read
 * the result again. A move takes many frames, so FinishMove has to come before a test relies on
 * the tunings of the league it enters. Damaged, disordered and absent records are covered as well.
 */
#include "EconomyTest.h"
#include "game/core/storage/SaveHelper.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/tunings/QuestStateSaver.h"

namespace tarnline {
namespace {

class Tunings : public EconomyTest {
protected:
    /// It adds to the income in every league.
    static constexpr int firstTuning = 0;

    static QuestSettings& Of(LeagueSettings& league) { return *league.QuestSettings(); }
    // Reads the saved record, not the live state. With no readable record value() throws, which
    // fails the test.
    static AllQuestState Stored(const std::string& key) { return SaveHelper::Load<AllQuestState>(key).value(); }
    // Taken from the league's own settings, so that a rebalanced effect does not break the tests
    // that compare against it.
    static float FirstEffect(LeagueSettings& league) { return Of(league).InitialQuests[firstTuning].effectValue; }
};

TEST_F(Tunings, OneIsCompletedOnlyOnceAndForGood) {
    Boot();
    const auto completions = CountOf(EventManager::OnQuestCompleted);
    // One purchase, a repeat, and an id off each end of the list: four calls, of which one may
    // count.
    for (const int id : {firstTuning, firstTuning, -1, 99}) Of(Bronze()).QuestCompleted(id);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(Reported(DataTypes::TuningCompleted), "False");

    // From here the answers have to come from the store, as the restart discards what was in
    // memory.
    Restart();
    EXPECT_EQ(Of(Bronze()).GetCompletedQuestCount(), 1);
    // Equal to one effect, so neither the repeated purchase nor the load has added it twice.
    EXPECT_EQ(Of(Bronze()).factors->Income(), FirstEffect(Bronze()));
    Play("expect stored BronzeQuestsCompletedQuestCount is 1");
    // The first tuning is already complete, and the loop passes over it again without harm. The
    // report turns to True once none is left.
    for (int id = 0; id < Of(Bronze()).GetQuestCount(); ++id) Of(Bronze()).QuestCompleted(id);
    EXPECT_EQ(Reported(DataTypes::TuningCompleted), "True");
}

TEST_F(Tunings, NoneIsSoldDuringAMoveAndEachLeagueKeepsItsOwn) {
    Boot();
    Of(Bronze()).QuestCompleted(firstTuning);
    const auto loads = CountOf(EventManager::OnQuestDataLoaded);
    Ladder().NextLeague();
    // Tries to buy in both the league being left and the one being entered for as long as the new
    // record is not loaded. The check for the load comes first, so that no attempt is made once
    // buying is allowed again.
    WaitFor([&] {
        if (*loads > 0) return true;
        Of(Bronze()).QuestCompleted(1);
        Of(Silver()).QuestCompleted(1);
        return false;
    });
    FinishMove();
    EXPECT_EQ(Of(Silver()).GetCompletedQuestCount(), 0);
    EXPECT_EQ(Of(Silver()).factors->Income(), 0);
    Of(Silver()).QuestCompleted(firstTuning);
    // Exactly the second league's effect: the bonus bought in the first must not be carried into
    // this record.
    EXPECT_EQ(Stored("SilverQuests").states.income, FirstEffect(Silver()));
    // Asked while the second league is current, so the answer cannot depend on the current league.
    EXPECT_TRUE(QuestStateSaver::Instance->GetSpecificQuestComplete(Leagues::Bronze, firstTuning));

    Ladder().PreviousLeague();
    FinishMove();
    EXPECT_EQ(Of(Bronze()).GetCompletedQuestCount(), 1);
    EXPECT_EQ(Of(Bronze()).factors->Income(), FirstEffect(Bronze()));
}

// The second league's first car has power 2, and its Turbo adds 2 to the player's 1. A league's tunings come in with
// its car, after the move has rated the next race; the first visit of a run is where they come in fresh from the store.
TEST_F(Tunings, ThePowerThatTheyAddRatesTheNextRaceFromTheFirstVisitOfARun) {
    constexpr int turbo = 4;
    Boot();
    Ladder().NextLeague();
    FinishMove();
    Of(Silver()).QuestCompleted(turbo);
    Play("wait 1\nexpect difficulty is CHALLENGING");
    // The run has to end in the first league, so that after the restart the second is entered by a
    // move and its tunings arrive fresh.
    Ladder().PreviousLeague();
    FinishMove();

    Restart();
    Ladder().NextLeague();
    FinishMove();
    // The power level is still 1, so the rating can owe nothing to an upgrade and must include the
    // stored Turbo.
    Play("wait 1\nexpect power-level is 1\nexpect difficulty is CHALLENGING");
}

TEST_F(Tunings, AMoveInTheFormulaCarBringsThemOnlyWhenTheRideEnds) {
    Boot();
    EventManager::instance->StartReward(RewardedType::F1);
    FinishMove();
    const Handle<GameObject> formulaCar = Ladder().currentCar;
    Ladder().NextLeague();
    FinishMove();
    EXPECT_TRUE(formulaCar);
    // During the ride neither league sells: the first is no longer current, and the second's
    // tunings have not come in yet.
    EXPECT_FALSE(Of(Bronze()).CanComplete(firstTuning));
    EXPECT_FALSE(Of(Silver()).CanComplete(firstTuning));

    EventManager::instance->EndReward(RewardedType::F1);
    FinishMove();
    EXPECT_TRUE(Of(Silver()).CanComplete(firstTuning));
}

TEST_F(Tunings, AShortOrDisorderedRecordIsFilledUpAndStrayEntriesAreDropped) {
    // Id 2 appears twice with opposite answers, and -4 and 99 lie outside the list. What must
    // remain is one entry per tuning in order of id, with number 2 completed despite its later
    // twin.
    const AllQuestState record{.quests = {{2, true}, {-4, true}, {99, true}, {2, false}}, .states = {.driftTime = 1}};
    driver.Seed("BronzeQuests", SaveHelper::Serialize(record));
    Boot();
    QuestSettings& tunings = Of(Bronze());
    ASSERT_EQ(tunings.quests.Quests.size(), tunings.InitialQuests.size());
    for (int place = 0; const auto& quest : tunings.quests.Quests) {
        EXPECT_EQ(quest->questID, place);
        // The place moves on inside this check, after the id has been compared. EXPECT_EQ
        // evaluates each argument once, so it advances by one per entry.
        EXPECT_EQ(quest->isQuestCompleted, place++ == 2);
    }
    EXPECT_EQ(tunings.factors->DriftTime(), 1);

    tunings.QuestCompleted(firstTuning);
    Restart();
    EXPECT_TRUE(Of(Bronze()).IsQuestCompleted(firstTuning));
    EXPECT_EQ(Of(Bronze()).GetCompletedQuestCount(), 2);
}

TEST_F(Tunings, ADamagedRecordIsSetAsideForTheFirstRunOne) {
    // The first text breaks off in the middle, while the second is well formed but holds an income
    // that is not a number. Both must be refused.
    for (const std::string text :
         {"<AllQuestState><quests>", "<AllQuestState><states><income>NaN</income></states></AllQuestState>"}) {
        SCOPED_TRACE(text);
        // In the second round the game of the first is still running, so it is ended before its
        // record is replaced.
        driver.Quit();
        driver.Seed("BronzeQuests", text);
        Boot();
        EXPECT_EQ(Of(Bronze()).factors->Income(), 0);
        EXPECT_EQ(Stored("BronzeQuests").quests.size(), Of(Bronze()).InitialQuests.size());
    }
    // Of the two texts only the first has a quests element, so the copy set aside first must
    // survive the second.
    Play("expect stored BronzeQuests.damaged contains quests");
}

TEST_F(Tunings, ALeagueWithoutThemSellsNoneAndStoresNothing) {
    Boot();
    // Shows that the tab does list a tuning when there are some, so that its absence later means
    // something.
    Play("tap TuningTab\nwait 0.6\nexpect visible Tuning0\ntap CloseTunings");
    Silver().DefaultQuestSettings = nullptr;
    Ladder().NextLeague();
    FinishMove();
    Play("wait 1\ntap TuningTab\nwait 0.6\nexpect gone Tuning0\ntap CloseTunings\ninclude steps/drift.steps");
    // Drifting must still earn when the league has no tunings to add to the income.
    Play("expect money > 0");
    EXPECT_FALSE(Prefs::HasKey("SilverQuests"));
}

TEST_F(Tunings, AnIdWithoutAKeyIsLoggedAndALeagueNeverLoadedHasNothingCompleted) {
    Boot();
    const QuestStateSaver& saver = *QuestStateSaver::Instance;
    EXPECT_EQ(saver.GetSubjectKeyByLeagueId(101), "MotorQuests");
    // Negative, between the main and the event leagues, and beyond the event ones: each gives an
    // empty key rather than another league's.
    for (const int id : {-1, 57, 157}) EXPECT_EQ(saver.GetSubjectKeyByLeagueId(id), "");
    Play("expect logged 'no tuning key for the league 157'");
    EXPECT_FALSE(saver.GetSpecificQuestComplete(Leagues::Silver, firstTuning));
}

}  // namespace
}  // namespace tarnline
