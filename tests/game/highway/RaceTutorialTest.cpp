/*
 * Drives a race into a trigger volume and checks what the lesson there does: the pause, the object
 * it shows, the key it stores and the way it ends. The fixture opens the scene, waits out the
 * roll-in, starts the race and steps until the volume is touched, so a test body begins in the
 * middle of a lesson. Progress lives in Prefs, so keys set before the race opens decide what
 * counts as learnt. The remaining tests cover the money of a finished race and the win screen's
 * use of the race's money overview.
 */
#include <gmock/gmock.h>

#include "HighwayTest.h"
#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/hud/HighwayWinLink.h"
#include "game/highway/hud/RaceTutorialController.h"
#include "game/highway/hud/WinMoneyOverviewPanel.h"
#include "game/highway/input/InputController.h"
#include "game/highway/input/NosController.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/screens/results/WinScreen.h"

namespace tarnline::highway {
namespace {

/// The tutorial race, with a lesson's volume across the road 30 ahead of the line.
class RaceTutorial : public HighwayTest {
protected:
    RaceTutorial() = default;

    /// Drives into a volume of `step` after the roll-in.
    void RaceInto(int step) {
        // All rival counts and the tutorial share one grid, so the car starts at x 0 whichever
        // kind of race the stored keys call for. The volume is 6 deep around 30, so its near face
        // is at 27, and at 12 wide it covers x from -6 to 6.
        OpenRace(R"(
- name: Systems
  components:
    RaceEventManager:
    InGameDataController:
    RaceController: {trafficLines: [./Lane]}
    RaceCarFactory: {spots: [//Tutorial, //Tutorial, //Tutorial], tutorialSpot: //Tutorial}
    RaceTutorialController:
      tutorialStepSwipe: //Swipe
      tutorialStepOvertake: //Overtake
      tutorialStepDoubleTap: //Tap
      levelMissionRect: //Banner
      bannerHiddenY: 150
      bannerShownY: -300
  children: [{name: Lane}]
- name: Tutorial
  components: {CarSpot: {playerStart: ./S, playerEnd: ./E}}
  children: [{name: S, position: [0, 0, -12]}, {name: E, position: [0, 0, 0]}]
- name: Volume
  position: [0, 1, 30]
  components: {BoxCollider: {size: [12, 4, 6], trigger: true}, TutorialStep: {stepID: )" +
                 std::to_string(step) + R"(}}
- {name: Swipe, active: false}
- {name: Overtake, active: false}
- {name: Tap, active: false}
- name: Screen
  rect: {}
  components: {Canvas: }
  children: [{name: Banner, active: false, rect: {anchor: top, size: [400, 100]}}]
)");
        StepSeconds(3);
        RaceEventManager::StartGame();
        // The wait ends as soon as the volume is triggered, so the lesson's lock of one second has
        // only just begun when the test goes on.
        StepUntil([] { return Named("Volume")->GetComponent<TutorialStep>()->triggered; }, 5);
    }

    // Holds the pointer down over one frame and lifts it for the next, so that each call is a
    // whole tap and two calls in a row are two separate presses.
    void Press() {
        Input::Press({270, 300});
        Step();
        Input::Release();
        Step();
    }

    // The controllers are reached through their static instances, which need the scene that
    // RaceInto opens.
    static RaceController& Controller() { return *RaceController::instance; }
    static RaceTutorialController& Tutorial() { return *RaceTutorialController::instance; }
    static float PlayerZ() { return Controller().playerCar->transform->Position().z; }
};

TEST_F(RaceTutorial, TheSwipeLessonPausesUntilAPressAfterItsLockAndIsStoredUnderTheKeyTheRaceReads) {
    RaceInto(1);
    EXPECT_TRUE(Named("Volume")->GetComponent<TutorialStep>()->triggered);
    EXPECT_TRUE(Named("Swipe")->IsActiveSelf());
    // Kept to compare exactly later: a paused car must not creep at all. The bound of 20 leaves
    // room for the car's length ahead of its origin, as the volume begins at 27.
    const float stoppedAt = PlayerZ();
    EXPECT_GT(stoppedAt, 20);

    // A press while the lock is still a second away is the swipe that led here.
    Press();
    EXPECT_TRUE(Controller().pause);
    EXPECT_FALSE(RaceDifficultyController::RacingTutorialComplete());
    // Ten seconds is well past the lock and past the time at which the overtake lesson would end
    // by itself; the swipe lesson has to wait for a press however long it takes.
    StepSeconds(10);
    EXPECT_TRUE(Controller().pause);
    EXPECT_EQ(PlayerZ(), stoppedAt);
    EXPECT_TRUE(Tutorial().lockSystem);

    // The same press that was ignored during the lock now ends the lesson, and only now is the key
    // stored.
    Press();
    EXPECT_FALSE(Controller().pause);
    EXPECT_FALSE(Named("Swipe")->IsActiveSelf());
    EXPECT_FALSE(Tutorial().lockSystem);
    EXPECT_EQ(Prefs::GetInt(swipeTutorialKey), 1);
    EXPECT_TRUE(RaceTutorialController::TutorialComplete());
    // The drag race's opponent screen reads the same key.
    EXPECT_TRUE(RaceDifficultyController::RacingTutorialComplete());
    StepSeconds(0.5);
    EXPECT_GT(PlayerZ(), stoppedAt);
}

TEST_F(RaceTutorial, ASwipeLessonWithEveryLessonStoredStillEndsByAPress) {
    for (const auto key : {overtakeTutorialKey, doubleTapTutorialKey}) Prefs::SetInt(key, 1);
    // The swipe lesson is unlearnt while the race opens and is stored only once it is showing. All
    // lessons then count as complete in the middle of one, which must not leave the race paused
    // for good.
    Prefs::SetInt(swipeTutorialKey, 0);
    RaceInto(1);
    Prefs::SetInt(swipeTutorialKey, 1);
    ASSERT_TRUE(RaceTutorialController::AllComplete());
    StepSeconds(1.1);
    Press();
    EXPECT_FALSE(Controller().pause);
    EXPECT_FALSE(Named("Swipe")->IsActiveSelf());
}

TEST_F(RaceTutorial, TheOvertakeLessonEndsByItselfFiveSecondsAfterItsLockEvenWhenStored) {
    RaceInto(2);
    EXPECT_TRUE(Named("Overtake")->IsActiveSelf());
    // The lesson runs for 1 second of lock and 5 seconds more. The checks at 5.9 and 6.1 seconds
    // lie on either side of that end, and no press is made.
    StepSeconds(5.9);
    EXPECT_TRUE(Controller().pause);
    StepSeconds(0.2);
    EXPECT_FALSE(Controller().pause);
    EXPECT_FALSE(Named("Overtake")->IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt(overtakeTutorialKey), 1);
}

TEST_F(RaceTutorial, TheDoubleTapLessonGivesANitroChargeAndEndsByAPressOnceSwipeAndOvertakeAreLearnt) {
    Prefs::SetInt(swipeTutorialKey, 1);
    Prefs::SetInt(overtakeTutorialKey, 1);
    // Outside the tutorial level the race has rivals; none are built here, so the race is the player's alone.
    RaceInto(3);
    EXPECT_TRUE(Named("Tap")->IsActiveSelf());
    // The lesson fills the gauge, so that the nitro it asks the player to fire is there to be
    // used.
    EXPECT_GT(Controller().playerCar->nosController->NosValue(), 0.99f);
    StepSeconds(1.1);
    Press();
    EXPECT_FALSE(Controller().pause);
    EXPECT_EQ(Prefs::GetInt(doubleTapTutorialKey), 1);
}

TEST_F(RaceTutorial, TheTwoTapsThatTheNitroLessonAsksForEndItAndFireTheNitro) {
    Prefs::SetInt(swipeTutorialKey, 1);
    Prefs::SetInt(overtakeTutorialKey, 1);
    RaceInto(3);
    StepSeconds(1.1);
    // The first press ends the lesson while the race's frame has passed it by; it still counts as the first tap.
    Press();
    ASSERT_FALSE(Controller().pause);
    // One tap alone must not fire the nitro; it takes the second press to complete the double tap.
    EXPECT_FALSE(Controller().playerCar->nosActive);
    Press();
    Step();
    EXPECT_TRUE(Controller().playerCar->nosActive);
}

TEST_F(RaceTutorial, ThePressThatEndsTheSwipeLessonStartsADragThatSteersAndIsReadOnce) {
    // Set before the race opens, as the drag below is worked out from this width of 1000.
    Screen::SetSize({1000, 2400});
    RaceInto(1);
    StepSeconds(1.1);
    Input::Press({500, 600});
    Step();
    ASSERT_FALSE(Controller().pause);
    // The pointer has not been released since the press that ended the lesson, so this is still
    // the same touch. It moves 1000 * 0.3 / 2 = 150 pixels to the right, which brings the car to x
    // 2.4.
    Input::MoveTo({500 + 1000 * 0.3f / 2, 600});
    StepSeconds(1.2);
    EXPECT_NEAR(Controller().playerCar->transform->Position().x, 2.4f, 0.05f);
    Input::Release();
    // The pause keeps the next press apart from the last one, so the two cannot pass for a double
    // tap.
    StepSeconds(0.5);

    // Read a second time within its frame, as it is when the lesson ends it, a press is still one tap.
    Input::Press({500, 600});
    Step();
    auto& input = *Controller().playerCar->inputController;
    // The step has already read this press. If the second read counted it again, one press would
    // look like two taps and ask for the nitro.
    input.GetInput();
    EXPECT_FALSE(input.nos);
    Input::Release();
    Step();
}

TEST_F(RaceTutorial, TheClosingBannerComesInWithoutStoppingTheRaceRestsAndLeaves) {
    RaceInto(4);
    EXPECT_FALSE(Controller().pause);
    auto& banner = *Named<RectTransform>("Banner");
    ASSERT_TRUE(banner.gameObject->IsActiveSelf());
    EXPECT_EQ(banner.AnchoredPosition().y, 150);
    // The banner starts at its hidden height of 150 and has reached -300 by 1.8 seconds. It still
    // rests at 5.7 seconds, and by 6.4 it is back at 150 and switched off.
    StepSeconds(1.8);
    EXPECT_EQ(banner.AnchoredPosition().y, -300);
    StepSeconds(3.9);
    EXPECT_TRUE(banner.gameObject->IsActiveSelf());
    StepSeconds(0.7);
    EXPECT_EQ(banner.AnchoredPosition().y, 150);
    EXPECT_FALSE(banner.gameObject->IsActiveSelf());
}

TEST_F(RaceTutorial, AVolumeGivesItsLessonOnceAndOnlyToThePlayersCar) {
    RaceInto(1);
    // This press falls within the lock and does nothing; the one after the wait ends the lesson.
    Press();
    StepSeconds(1.1);
    Press();
    ASSERT_FALSE(Controller().pause);
    // Driving on through it, or a body of no car crossing it, starts nothing.
    const auto stray = GameObject::Create("Stray");
    stray->AddComponent<BoxCollider>();
    stray->AddComponent<Rigidbody>();
    // The stray body stands in the middle of the volume while the car drives on, so both cases are
    // tried in the same second.
    stray->transform->SetPosition({0, 1, 30});
    StepSeconds(1);
    EXPECT_FALSE(Controller().pause);
    EXPECT_FALSE(Named("Swipe")->IsActiveSelf());
}

class WinMoney : public engine::EngineTest {};

TEST_F(WinMoney, TheRacesMoneyGoesByPlaceFromTheScenesIncomeEveryRace) {
    OpenScene(R"(
- name: Overview
  components:
    WinMoneyOverviewPanel:
      overtakeCount: 3
      moneyPerOvertake: 10
      raceIncome: 1001
      levelMoneyText: ./Level
      totalMoneyText: ./Total
      overtakeCountText: ./Count
  children:
    - {name: Level, components: {Text: {}}}
    - {name: Total, components: {Text: {}}}
    - {name: Count, components: {Text: {}}}
)");
    auto& panel = *Named<WinMoneyOverviewPanel>("Overview");
    const struct {
        int place;
        float income;
    } races[] = {{2, 200}, {1, 800.8f}, {1, 800.8f}, {3, 200}, {2, 200}};
    // The winner gets 0.8 of the whole income, 1001 * 0.8 = 800.8, and the other places 0.8 of a
    // quarter. Places repeat because the panel writes its result into raceIncome: each race must
    // start from the scene's 1001, not from the result before it.
    for (const auto& race : races) {
        panel.CalculateMoney(race.place);
        // A quarter is taken whole before the share: 1001 gives 250, then 200.
        EXPECT_FLOAT_EQ(panel.raceIncome, race.income) << "place " << race.place;
        // Three overtakes at 10 each add 30, whatever the place.
        EXPECT_FLOAT_EQ(panel.totalMoney, race.income + 30);
    }

    // The total counts up from 0 instead of showing its final amount at once, so it is read before
    // and after some time has passed.
    panel.Initialize();
    EXPECT_EQ(Named<Text>("Total")->GetText(), "0");
    StepSeconds(3);
    EXPECT_EQ(Named<Text>("Count")->GetText(), "3");
    EXPECT_NE(Named<Text>("Total")->GetText(), "0");
}

}  // namespace
}  // namespace tarnline::highway

namespace tarnline::highway {
namespace {

class WinLink : public engine::EngineTest {
protected:
    // The scene uses the prefab screens/win, which is not mounted by the test and so has to come
    // from the files beside the program.
    WinLink() : EngineTest(engine::Files::BesideProgram()) {}
};

TEST_F(WinLink, TheGamesWinScreenPaysTheHighwayByItsOverviewWhileTheRaceLivesAndIsGivenBackAfter) {
    OpenScene(R"(
- name: Interface
  rect: {}
  components: {Canvas: , CanvasScaler: }
  children: [{name: Win, prefab: screens/win}]
- name: Race
  components: {HighwayWinLink: {moneyOverview: ./Overview}}
  children: [{name: Overview, components: {CanvasGroup: , WinMoneyOverviewPanel: }}]
)");
    auto& win = *WinScreen::Instance;
    EXPECT_TRUE(win.RacingAB());
    EXPECT_EQ(win.MoneyOverviewPanel().Get(), Named<WinMoneyOverviewPanel>("Overview").Get());
    // Switching the race's object off must take the link back, or the win screen would go on using
    // the overview of a race that is over.
    Named("Race")->SetActive(false);
    EXPECT_FALSE(win.RacingAB());
    EXPECT_FALSE(win.MoneyOverviewPanel());
}

}  // namespace
}  // namespace tarnline::highway
