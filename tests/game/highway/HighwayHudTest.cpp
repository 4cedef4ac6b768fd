/*
 * Drives the race HUD's parts in small scenes written inline as YAML, each holding just the
 * components its test needs. A test calls the screen directly or raises a static race event, steps
 * time so that fades and timers can run, and reads texts, fill amounts, alphas and positions back
 * by object name. The tests that depend on race events step one frame before they raise the first
 * one. Many waits fall just before or just after a limit, so a changed duration makes a check
 * fail.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/hud/ComboGameUI.h"
#include "game/highway/hud/RacingGameScreen.h"
#include "support/EngineTest.h"

namespace tarnline::highway {
namespace {

// The tuning is mounted in the constructor, before any test opens a scene. The combo test builds
// on its window of 1 second and its meter maximum of 5.
class HighwayHud : public engine::EngineTest {
protected:
    HighwayHud() {
        Mount("content/resources/Properties/RaceProperties.yaml", R"(
type: RaceProperties
speedConstant: 1
Acc: 10
nosTime: 4
Speed: 200
addSpeed: 40
comboTime: 1
maxCombo: 5
)");
    }
};

// A filler is held within 0 to 1, while the figure beside it follows the second argument
// unclamped: 1.4 fills the gauge to 1, and 212.4 still reads 212.
TEST_F(HighwayHud, TheGaugesAreClampedWhileTheSpeedAndPlaceShowTheirRealFigures) {
    OpenScene(R"(
- {name: Events, components: {EventManager: }}
- name: Screen
  rect: {}
  components:
    RacingGameScreen:
      speedFiller: ./Speed
      progressFiller: ./Progress
      speedText: ./SpeedValue
      KMHText: ./Unit
      posText: ./Place
      possixText: ./Suffix
      aiProgressUis: [./Rival]
  children:
    - {name: Speed, rect: {}, components: {Image: {fill: Horizontal, fillAmount: 0}}}
    - {name: Progress, rect: {}, components: {Image: {fill: Vertical, fillAmount: 0}}}
    - {name: SpeedValue, rect: {}, components: {Text: }}
    - {name: Unit, rect: {}, components: {Text: {text: kmH}}}
    - {name: Place, rect: {}, components: {Text: }}
    - {name: Suffix, rect: {}, components: {Text: }}
    - {name: Rival, active: false, rect: {position: [30, 0]}, components: {RaceProgressAIUI: {carNameText: ./Name, anchorYMax: 600}}, children: [{name: Name, rect: {}, components: {Text: }}]}
)");
    auto& screen = *RacingGameScreen::instance;
    screen.SetSpeedFiller(1.4f, 212.4f);
    screen.SetProgressFiller(-0.2f);
    // The fillers are given time before they are read. Texts need none: the checks below read them
    // straight after the call.
    StepSeconds(0.4);
    EXPECT_EQ(Named<Image>("Speed")->fillAmount, 1);
    EXPECT_EQ(Named<Image>("Progress")->fillAmount, 0);
    EXPECT_EQ(Named<Text>("SpeedValue")->GetText(), "212");

    // The figure is converted and not just relabelled: 100 km/h is about 62.1 mph and reads 62.
    EventManager::ChangeSpeedUnitSetting(true);
    screen.SetSpeedFiller(0.5f, 100);
    EXPECT_EQ(Named<Text>("SpeedValue")->GetText(), "62");
    EXPECT_EQ(Named<Text>("Unit")->GetText(), "mph");

    for (const auto& [place, suffix] : {std::pair{1, "ST"}, {2, "ND"}, {3, "RD"}, {4, "TH"}}) {
        screen.SetPosText(place);
        EXPECT_EQ(Named<Text>("Place")->GetText(), std::to_string(place));
        EXPECT_EQ(Named<Text>("Suffix")->GetText(), suffix);
    }

    // The marker is inactive in the scene, and setting up its id is what shows it.
    screen.SetupAiProgressUI(0, "DANA");
    EXPECT_TRUE(Named("Rival")->IsActiveSelf());
    EXPECT_EQ(Named<Text>("Name")->GetText(), "DANA");
    const auto rival = Named<RectTransform>("Rival");
    // A marker's height is its progress, held at 1 at most, times anchorYMax: 0.5 x 600 = 300,
    // while 1.5 counts as 1 and gives 600. The x of 30 from the scene is kept.
    for (const auto& [progress, y] : {std::pair{0.5f, 300.0f}, {1.5f, 600.0f}}) {
        screen.UpdateRaceAIProgressUI(0, progress);
        EXPECT_EQ(rival->AnchoredPosition(), Vec2(30, y));
    }
    // A rival without a marker changes nothing.
    screen.UpdateRaceAIProgressUI(3, 0.5f);
}

// The pins mark the true progress and stay put; the names move instead, as offsets from their own
// pins. A label is 40 high, so names whose pins are closer than that would overlap without a lift.
TEST_F(HighwayHud, RivalsSideBySideKeepTheirPinsAtTheirProgressAndTheirNamesClearOfEachOther) {
    OpenScene(R"(
- name: Screen
  rect: {}
  components: {RacingGameScreen: {aiProgressUis: [./A, ./B, ./C]}}
  children:
    - {name: A, active: false, rect: {}, components: {RaceProgressAIUI: {carNameText: ./Name, anchorYMax: 600}}, children: [{name: Name, rect: {position: [20, 0], size: [120, 40]}, components: {Text: }}]}
    - {name: B, active: false, rect: {}, components: {RaceProgressAIUI: {carNameText: ./Name, anchorYMax: 600}}, children: [{name: Name, rect: {position: [20, 0], size: [120, 40]}, components: {Text: }}]}
    - {name: C, active: false, rect: {}, components: {RaceProgressAIUI: {carNameText: ./Name, anchorYMax: 600}}, children: [{name: Name, rect: {position: [20, 0], size: [120, 40]}, components: {Text: }}]}
)");
    auto& screen = *RacingGameScreen::instance;
    // All three markers have a child called Name, so the label is found below its own marker and
    // not by name in the whole scene.
    const auto name = [](const char* marker) {
        return Named(marker)->transform->Find("Name").As<RectTransform>()->AnchoredPosition();
    };
    const auto pin = [](const char* marker) { return Named<RectTransform>(marker)->AnchoredPosition(); };
    for (const int id : {0, 1, 2}) screen.SetupAiProgressUI(id, "RIVAL");
    // B a little ahead of A, C level with A.
    screen.UpdateRaceAIProgressUI(0, 0.1f);
    // 0.12 x 600 puts B's pin at 72, only 12 above the pins of A and C at 60.
    screen.UpdateRaceAIProgressUI(1, 0.12f);
    screen.UpdateRaceAIProgressUI(2, 0.1f);
    Step();
    EXPECT_FLOAT_EQ(pin("A").y, 60);
    EXPECT_FLOAT_EQ(pin("B").y, 72);
    EXPECT_FLOAT_EQ(pin("C").y, 60);
    // Level ones stack in the order of their ids, the one ahead over them.
    EXPECT_EQ(name("A"), Vec2(20, 0));
    // C's pin is at 60 like A's, so its name is lifted by one label height, 40, and stands at 100.
    EXPECT_EQ(name("C"), Vec2(20, 40));
    // B's name is third in the stack, at 60 + 2 x 40 = 140. Measured from its own pin at 72, that
    // is an offset of 68.
    EXPECT_EQ(name("B"), Vec2(20, 140 - 72));

    // Apart again, each name sits at its own pin.
    screen.UpdateRaceAIProgressUI(1, 0.5f);
    screen.UpdateRaceAIProgressUI(2, 0.9f);
    Step();
    // The pins are now at 60, 300 and 540, further apart than a label's height, so no lift from
    // the earlier stack may remain.
    for (const auto* marker : {"A", "B", "C"}) EXPECT_EQ(name(marker), Vec2(20, 0)) << marker;
}

// The two labels take turns: A shows 3, B shows 2, A shows 1 and B shows GO!. The start is raised
// by the time GO! is up, while the area is put away only later, within 7.2 seconds of the spawn.
TEST_F(HighwayHud, TheCountdownStartsTheRaceAtGoAndThenPutsItselfAway) {
    OpenScene(R"(
- {name: Events, components: {RaceEventManager: }}
- name: Screen
  rect: {}
  components:
    RacingGameScreen: {timeCounterRect: ./Area/Holder, textEffectA: ./Area/Holder/A, textEffectB: ./Area/Holder/B, timerArea: ./Area}
    RaceCountdown:
  children:
    - name: Area
      active: false
      rect: {}
      children:
        - name: Holder
          rect: {}
          children:
            - {name: A, rect: {}, components: {Text: , CanvasGroup: , UITextEffects: }}
            - {name: B, rect: {}, components: {Text: , CanvasGroup: , UITextEffects: }}
)");
    int starts = 0;
    RaceEventManager::OnGameStart.Add(Named("Events")->GetComponent<RaceEventManager>().Get(), [&] { ++starts; });
    Step();
    // The second argument marks a car coming back. The 8 seconds outlast a full countdown, so one
    // begun by mistake would have raised the start by then.
    RaceEventManager::PlayerSpawn({}, true);
    StepSeconds(8);
    EXPECT_EQ(starts, 0) << "a car coming back is no new start";

    RaceEventManager::PlayerSpawn({}, false);
    StepSeconds(3.5);
    EXPECT_TRUE(Named("Area")->IsActiveSelf());
    EXPECT_EQ(Named<Text>("A")->GetText(), "3");
    EXPECT_EQ(Named<Text>("B")->GetText(), "2");
    StepSeconds(1.5);
    EXPECT_EQ(Named<Text>("A")->GetText(), "1");
    EXPECT_EQ(starts, 0);
    // This brings the time since the spawn from 5.0 to 5.7 seconds, and the start falls in
    // between.
    StepSeconds(0.7);
    EXPECT_EQ(Named<Text>("B")->GetText(), "GO!");
    EXPECT_EQ(starts, 1);
    StepSeconds(1.5);
    EXPECT_FALSE(Named("Area")->IsActiveSelf());
    EXPECT_EQ(starts, 1);
}

// None of the screen's countdown references are set here, and the timing must not depend on them.
// The start has to fall between 5.5 and 6.2 seconds after the spawn, which overlaps the range in
// the test above.
TEST_F(HighwayHud, ACountdownWithoutItsLabelsStillStartsTheRaceOnTime) {
    OpenScene(R"(
- {name: Events, components: {RaceEventManager: }}
- {name: Screen, rect: {}, components: {RacingGameScreen: , RaceCountdown: }}
)");
    int starts = 0;
    RaceEventManager::OnGameStart.Add(Named("Events")->GetComponent<RaceEventManager>().Get(), [&] { ++starts; });
    Step();
    RaceEventManager::PlayerSpawn({}, false);
    StepSeconds(5.5);
    EXPECT_EQ(starts, 0);
    StepSeconds(0.7);
    EXPECT_EQ(starts, 1);
}

// Each overtake opens the window anew. When it runs out, the count and the time drop to 0, while
// InGameDataController keeps the highest count reached.
TEST_F(HighwayHud, EachOvertakeInTheWindowRaisesTheComboWithoutLimitUntilTheWindowRunsOut) {
    OpenScene(R"(
- {name: Systems, components: {RaceEventManager: , InGameDataController: }}
- name: Combo
  rect: {}
  components:
    ComboGameUI: {comboFillerImages: [./Meter, ./Inner], comboText: ./Holder/Text, overtakeTextRect: ./Holder, overtakeIconScaler: ./Icon, overtakeCanvasGroup: .}
    CanvasGroup:
  children:
    - {name: Meter, rect: {}, components: {Image: {fill: Radial}}}
    - {name: Inner, rect: {}, components: {Image: {fill: Radial}}}
    - {name: Icon, rect: {}}
    - {name: Holder, rect: {}, children: [{name: Text, rect: {}, components: {Text: }}]}
)");
    Step();
    auto& combo = *Named<ComboGameUI>("Combo");
    const auto badge = Named<CanvasGroup>("Combo");
    // The scene sets no maxCombo; 5 is the figure in the mounted RaceProperties.
    EXPECT_EQ(combo.maxCombo, 5);
    EXPECT_EQ(badge->alpha, 0);

    // Seven overtakes, each 0.8 s after the last, within a window of 1 s: past the meter's maximum too.
    for (int overtake = 1; overtake <= 7; ++overtake) {
        RaceEventManager::Overtake(OvertakeSide::LEFT);
        EXPECT_EQ(combo.ComboCount(), overtake);
        // Two waits make 1.6 seconds, longer than one window, so a window that did not restart
        // would have ended the combo by the second round.
        StepSeconds(0.8);
        ASSERT_EQ(combo.ComboCount(), overtake) << "the window restarts at full length";
    }
    EXPECT_EQ(Named<Text>("Text")->GetText(), "combo x7");
    EXPECT_EQ(badge->alpha, 1);
    // 0.8 of the 1 second window is gone, so about 0.2 of the meter is left, and the inner image
    // has to show less still.
    EXPECT_GT(Named<Image>("Meter")->fillAmount, 0.1f);
    EXPECT_LT(Named<Image>("Inner")->fillAmount, Named<Image>("Meter")->fillAmount);

    // Now 1.2 seconds have passed since the last overtake, 0.2 more than the window allows.
    StepSeconds(0.4);
    EXPECT_EQ(combo.ComboCount(), 0);
    EXPECT_EQ(combo.ComboTime(), 0);
    EXPECT_EQ(InGameDataController::instance->maxCombo, 7);
    // The badge gets another second to fade and shrink, so its looks are checked later than the
    // count.
    StepSeconds(1);
    EXPECT_EQ(badge->alpha, 0);
    EXPECT_EQ(Named<Image>("Meter")->fillAmount, 0);
    EXPECT_EQ(Named("Holder")->transform->LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace tarnline::highway

namespace tarnline::highway {
namespace {

// A handler takes the first of its pop-ups that is not running. A reward that finds none free is
// dropped: it neither replaces a running one nor waits for its turn. Money is shown without its
// fraction, 12.4 as 12.
TEST_F(HighwayHud, AnOvertakeOnItsSideShowsItsMoneyInTheFirstFreePopUpOfThePlayersCarOnly) {
    OpenScene(R"(
- name: Player
  components: {Car: }
  children:
    - name: Left
      rect: {}
      components: {OvertakeUIHandler: {side: LEFT, overtakeUIs: [./One, ./Two]}}
      children:
        - {name: One, rect: {}, components: {CanvasGroup: , OvertakeUI: {rewardText: ./Money}}, children: [{name: Money, rect: {}, components: {Text: }}]}
        - {name: Two, rect: {}, components: {CanvasGroup: , OvertakeUI: {rewardText: ./Money}}, children: [{name: Money, rect: {}, components: {Text: }}]}
)");
    Step();
    const auto one = Named<OvertakeUI>("One");
    const auto two = Named<OvertakeUI>("Two");
    EXPECT_EQ(Named<CanvasGroup>("One")->alpha, 0);

    // The only handler in the scene is for the left side, so a reward on the right starts nothing.
    RaceEventManager::OvertakeUI(OvertakeSide::RIGHT, 12);
    EXPECT_FALSE(one->IsRunning());
    RaceEventManager::OvertakeUI(OvertakeSide::LEFT, 12.4f);
    RaceEventManager::OvertakeUI(OvertakeSide::LEFT, 30);
    EXPECT_TRUE(one->IsRunning());
    EXPECT_TRUE(two->IsRunning());
    EXPECT_EQ(one->rewardText->GetText(), "12");
    EXPECT_EQ(two->rewardText->GetText(), "30");
    // Both rising: this one shows nowhere.
    RaceEventManager::OvertakeUI(OvertakeSide::LEFT, 99);
    EXPECT_EQ(one->rewardText->GetText(), "12");

    StepSeconds(0.5);
    EXPECT_EQ(Named<CanvasGroup>("One")->alpha, 1);
    // At 1.1 seconds the rise is over: the pop-up is hidden and free again, and it rests at the
    // height of 400 that it reached.
    StepSeconds(0.6);
    EXPECT_FALSE(one->IsRunning());
    EXPECT_EQ(Named<CanvasGroup>("One")->alpha, 0);
    EXPECT_EQ(Named<RectTransform>("One")->AnchoredPosition(), Vec2(0, 400));

    // A rival's pop-ups stay still.
    Named<Car>("Player")->type = CarType::AI;
    // Both pop-ups are free again by now, so only the changed car type can keep them still.
    RaceEventManager::OvertakeUI(OvertakeSide::LEFT, 5);
    EXPECT_FALSE(one->IsRunning());
}

}  // namespace
}  // namespace tarnline::highway
