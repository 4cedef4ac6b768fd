/*
 * Checks what the league displays show: the strip of race boxes, the progress block on the win
 * screen and the name bar. Each test changes the current league's goal, progress or neighbour
 * directly, then asks the display to refresh and reads the scene objects back. The order matters,
 * because a display takes up such a change when it is refreshed. The win block is also animated,
 * so its fill is read at chosen moments.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/progress/LeagueUIManager.h"
#include "game/economy/progress/LeagueWinUIManager.h"
#include "game/economy/progress/ProgressionBox.h"
#include "game/economy/progress/ProgressionUIController.h"
#include "game/economy/progress/UICongratsInfo.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class LeagueDisplays : public GameTest {
protected:
    void SetUp() override { Play("seed Tutorial_New 1\ninclude steps/boot.steps"); }

    static LeagueSettings& League() { return *LeagueManager::instance->currentLeague; }

    /// The strip's boxes: "6+" is won, "[8]" is next, and "cup" opens the next league.
    static std::string Strip(int won) {
        // Redraws the boxes first, as the text is then built from what is active in the scene and
        // not from the number passed in.
        ProgressionUIController::instance->SetBoxStatus(won);
        std::string strip;
        for (const auto& box : ProgressionUIController::instance->GetComponentsInChildren<ProgressionBox>()) {
            const auto shows = [&](const char* part) { return box->transform->Find(part)->gameObject->IsActiveSelf(); };
            // The cup takes the place of the number, so a box is read as one or the other.
            const std::string face = shows("Cup") ? "cup" : box->GetComponentInChildren<Text>()->GetText();
            strip += (shows("Current") ? "[" + face + "]" : face) + (shows("Done") ? "+ " : " ");
        }
        return strip;
    }

    // Looked up anew on each call, so no handle is kept from one check to the next.
    static Handle<Transform> Block() { return LeagueWinUIManager::instance->transform->Find("LeagueProgress"); }
    static float CarFill() { return Block()->Find("Car")->GetComponent<Image>()->fillAmount; }
};

TEST_F(LeagueDisplays, TheStripShowsFiveRacesAndTheCupOnTheGoal) {
    League().beatCarForNextLevel = 10;
    // The load lets the displays take up the goal set just above.
    LeagueManager::instance->LoadLeague();
    EXPECT_EQ(Strip(0), "[1] 2 3 4 5 ");
    // The strip moves in fives: with 7 won it starts at 6, marks 8 as next and puts the cup in
    // tenth place. At 10 won the goal is behind, so the numbers run on with no cup.
    EXPECT_EQ(Strip(7), "6+ 7+ [8] 9 cup ");
    EXPECT_EQ(Strip(9), "6+ 7+ 8+ 9+ [cup] ");
    EXPECT_EQ(Strip(10), "[11] 12 13 14 15 ");
}

TEST_F(LeagueDisplays, TheWinBlockFillsOnceTheCupHasLanded) {
    UIEventManager::instance->ClickRaceButton();
    League().beatCarForNextLevel = 10;
    League().SetLeagueProgressLevel(10);
    LeagueWinUIManager::instance->Initialize();
    EXPECT_TRUE(UICongratsInfo::instance->openCongrats);
    Play("wait 1.5");
    // The win is already counted, yet the block first shows the share before it, 9 of 10, and
    // fills to 10 of 10 afterwards.
    EXPECT_FLOAT_EQ(CarFill(), 0.9f);
    Play("wait 1");
    EXPECT_EQ(CarFill(), 1);
    EXPECT_EQ(Block()->Find("Count/Current")->GetComponent<Text>()->GetText(), "10");
}

TEST_F(LeagueDisplays, TheBlockCopesWithAGoalOfZeroAndWithTheLastLeague) {
    UIEventManager::instance->ClickRaceButton();
    // A share of zero races would mean dividing by zero, so the block is expected to show a full
    // bar.
    League().beatCarForNextLevel = 0;
    LeagueWinUIManager::instance->FailInitialize();
    EXPECT_EQ(CarFill(), 1);

    // With no league to open next there is no progress to show, and the whole block is hidden.
    League().nextLeague = {};
    LeagueWinUIManager::instance->FailInitialize();
    EXPECT_FALSE(Block()->gameObject->IsActiveSelf());
}

TEST_F(LeagueDisplays, TheBarKeepsItsSecondSetOfNamesHiddenOnEveryRefresh) {
    LeagueUIManager& bar = *LeagueUIManager::instance;
    const std::vector<Handle<GameObject>> hidden = {
        GameObject::Create("AlternativeName"), GameObject::Create("AlternativePrevName"), GameObject::Create("AB")};
    bar.alternativeLeagueNameText = hidden[0]->AddComponent<Text>();
    bar.alternativePrevLeagueNameText = hidden[1]->AddComponent<Text>();
    bar.ABTextParent = hidden[2];
    for (const bool upgraded : {false, true}) {
        // Switched on before every refresh, so an object can be found hidden only if that refresh
        // hid it.
        for (const auto& object : hidden) object->SetActive(true);
        // The two ways in which the bar is refreshed: a league being loaded, and its properties
        // being updated.
        upgraded ? EventManager::instance->UpdateLeagueProps() : LeagueManager::instance->LoadLeague();
        for (const auto& object : hidden) EXPECT_FALSE(object->IsActiveSelf()) << object->name;
    }
}

}  // namespace
}  // namespace tarnline
