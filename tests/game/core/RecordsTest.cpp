#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/storage/GameSettings.h"
#include "game/core/storage/ProgressionState.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Records : public engine::EngineTest {
protected:
    void Open() {
        OpenScene(R"(
- name: Records
  components:
    GameSettings: {subjectKey: Settings, initialSettings: {hapticOn: true, soundOn: true}}
    ProgressionState: {subjectKey: State, initialMoney: "12.5", initialGold: 30})");
    }
    static GameState Stored() { return SaveHelper::Deserialize<GameState>(Prefs::GetString("State")); }
};

TEST_F(Records, AnUpdateBeforeTheFirstLoadKeepsWhatWasStored) {
    Prefs::SetString("State", "<GameState><gold>7</gold><hats>2</hats></GameState>");
    Open();
    Named<ProgressionState>("Records")->UpdateNos(3);
    EXPECT_EQ(Stored().gold, 7);
    EXPECT_EQ(Stored().nos, 3);
    EXPECT_EQ(Stored().level, 0);
}

TEST_F(Records, DamagedTextIsReportedAndKeptAsItWasBeforeTheFirstRunRecordTakesItsPlace) {
    using engine::StoredValue;
    for (const StoredValue& damaged :
         {StoredValue("<GameState><gold>many</gold></GameState>"), StoredValue("<GameSta"), StoredValue(7)}) {
        // As a damaged disk would bring it, and not as a write over the last record.
        Prefs::DeleteKey("State");
        Prefs::Set("State", damaged);
        Open();
        Step();
        EXPECT_EQ(Stored().level, 1);
        EXPECT_EQ(Stored().moneyPrefSave, "12.5");
    }
    EXPECT_THAT(Prefs::GetString("State.damaged"), HasSubstr("many"));
    EXPECT_EQ(Prefs::GetString("State.damaged2"), "<GameSta");
    EXPECT_EQ(Prefs::Get("State.damaged3"), StoredValue(7));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("State.damaged"), HasSubstr("State.damaged2"), HasSubstr("State.damaged3")));
}

TEST_F(Records, EverySceneReadsAndPublishesTheSettingsAgain) {
    Open();
    const auto holder = Named<GameSettings>("Records");
    std::vector<std::shared_ptr<Settings>> published;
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
