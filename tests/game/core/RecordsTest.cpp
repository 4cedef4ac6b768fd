/*
 * Puts text into the preference store, opens a scene whose components read it, and compares what
 * they write back. The state tests share the scene of Open and read the result through Stored, so
 * the store has to be filled before Open is called. Between them they cover a partial record,
 * damaged ones, and fields that are missing, empty or padded with white space. The last test
 * watches the settings that the same scene publishes when scenes change.
 */
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/storage/GameSettings.h"
#include "game/core/storage/ProgressionState.h"
#include "game/rewards/timed/TimePrefSaver.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Records : public engine::EngineTest {
protected:
    void Open() {
        OpenScene(R"(
- name: Records
  components:
    GameSettings: {subjectKey: Settings, initialSettings: {hapticOn: true, soundOn: true}}
    ProgressionState: {subjectKey: State, initialMoney: "12.5", initialGold: 30})");
    }
    // Parses the text in the store anew on each call, so an expectation sees what was written and
    // not what a component holds in memory.
    static GameState Stored() { return SaveHelper::Deserialize<GameState>(Prefs::GetString("State")); }
};

TEST_F(Records, AnUpdateBeforeTheFirstLoadKeepsWhatWasStored) {
    Prefs::SetString("State", "<GameState><gold>7</gold><hats>2</hats></GameState>");
    Open();
    // No Step comes between Open and this call, so the update has to bring in the stored record
    // itself before it writes. Otherwise the 7 gold would be lost.
    Named<ProgressionState>("Records")->UpdateNos(3);
    EXPECT_EQ(Stored().gold, 7);
    EXPECT_EQ(Stored().nos, 3);
    // The seeded text has no level, so it reads as 0. A first-run record would have 1 here, as the
    // next test shows.
    EXPECT_EQ(Stored().level, 0);
}

TEST_F(Records, DamagedTextIsReportedAndKeptAsItWasBeforeTheFirstRunRecordTakesItsPlace) {
    using engine::StoredValue;
    // Three kinds of damage: a number that is no number, markup that breaks off, and a value that
    // is not text at all.
    for (const StoredValue& damaged :
         {StoredValue("<GameState><gold>many</gold></GameState>"), StoredValue("<GameSta"), StoredValue(7)}) {
        // As a damaged disk would bring it, and not as a write over the last record.
        Prefs::DeleteKey("State");
        // Only State is deleted between passes. The copies set aside earlier stay, which is why
        // the names checked below count up from State.damaged to State.damaged3.
        Prefs::Set("State", damaged);
        Open();
        Step();
        EXPECT_EQ(Stored().level, 1);
        // The 12.5 is initialMoney from the scene in Open, so the record now stored is a new one.
        EXPECT_EQ(Stored().moneyPrefSave, "12.5");
    }
    EXPECT_THAT(Prefs::GetString("State.damaged"), HasSubstr("many"));
    EXPECT_EQ(Prefs::GetString("State.damaged2"), "<GameSta");
    EXPECT_EQ(Prefs::Get("State.damaged3"), StoredValue(7));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("State.damaged"), HasSubstr("State.damaged2"), HasSubstr("State.damaged3")));
}

TEST_F(Records, ATextWithNoValueAnEmptyTextAndAFullOneComeBackAsTheyWereAfterAReadAndAWrite) {
    struct Case {
        const char* element;
        std::optional<std::string> text;
    };
    // The last keeps the white space that a number read would drop.
    const Case cases[] = {{"", std::nullopt}, {"<moneyPrefSave />", ""}, {"<moneyPrefSave> 4 </moneyPrefSave>", " 4 "}};
    for (const Case& stored : cases) {
        Prefs::SetString("State", fmt::format("<GameState>{}<gold>7</gold></GameState>", stored.element));
        Open();
        // Changes an unrelated field, which forces the whole record to be written again.
        Named<ProgressionState>("Records")->UpdateNos(3);
        const std::string written = Prefs::GetString("State");
        EXPECT_EQ(Stored().moneyPrefSave, stored.text) << written;
        if (stored.text) EXPECT_THAT(written, HasSubstr(stored.element));
        // A missing element must stay missing: written as an empty one, it would read back as ""
        // and no longer as no value.
        if (!stored.text) EXPECT_THAT(written, Not(HasSubstr("moneyPrefSave")));
    }

    // Every claim has a key in play, but a stored one may lack it or have an empty one.
    constexpr auto claim = [](std::string_view key) {
        return fmt::format(
            "<ZTTimeState>{}<ClaimTime><Year>2020</Year><Month>1</Month><Day>1</Day></ClaimTime>"
            "<initialized>1</initialized></ZTTimeState>",
            key);
    };
    Prefs::SetString("Claims", fmt::format("<TimeStates><TimeData>{}{}{}</TimeData></TimeStates>", claim(""),
                                           claim("<key />"), claim("<key>Old</key>")));
    Mount("content/resources/Time Data Settings.yaml",
          "{type: TimeDataSettings, timeInitialData: [{key: Old, RenewTime: {Hours: 1}}]}");
    OpenScene("- name: Claims\n  components: {TimePrefSaver: {prefKey: Claims}}");
    // Only the third claim has this key. Its time moves from 2020 to 2021, which proves that the
    // list was written again, while the two claims before it must keep their places and their
    // missing or empty keys.
    Named<TimePrefSaver>("Claims")->UpdateClaimTime("Old", DateTime(2021, 2, 3, 4, 5, 6));
    const std::string written = Prefs::GetString("Claims");
    const std::vector<ZTTimeState> claims = SaveHelper::Deserialize<TimeStates>(written).TimeData;
    // Stops the test here if claims were dropped, since the lines below index up to 2.
    ASSERT_GE(claims.size(), 3u) << written;
    EXPECT_EQ(claims[0].key, std::nullopt) << written;
    EXPECT_EQ(claims[1].key, "") << written;
    EXPECT_EQ(claims[2].key, "Old") << written;
    EXPECT_EQ(claims[2].GetClaimTime(), DateTime(2021, 2, 3, 4, 5, 6));
}

TEST_F(Records, EverySceneReadsAndPublishesTheSettingsAgain) {
    Open();
    const auto holder = Named<GameSettings>("Records");
    std::vector<std::shared_ptr<Settings>> published;
    // Listens before the first Step so that a publication in that frame is counted, and holds each
    // object so that it can be compared after the scene has changed.
    holder->Listen(PubSub::On<Settings>, [&](Settings& settings) { published.push_back(settings.shared_from_this()); });
    Step();
    holder->UpdateHapticState(Settings());
    EventManager::LoadScene(Scenes::DRAG);

    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1], holder->initialSettings);
    EXPECT_FALSE(published[1]->hapticOn);
    EXPECT_TRUE(published[1]->soundOn);
}

}  // namespace
}  // namespace tarnline
