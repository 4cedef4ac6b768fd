#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/stick/Gear.h"
#include "game/race/stick/GearParent.h"
#include "game/race/stick/GearStick.h"
#include "game/screens/dragtutorial/DragNewTutorialBase.h"
#include "game/screens/framework/UIManager.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

/// An H with its lower right leg missing. Nothing leads back from the third gear.
constexpr const char* gate = R"(
name: Gate
rect: {size: 500}
components:
  GearParent: {gears: [./First, ./Second, ./Third]}
children:
  - name: First
    prefab: ui/icon-button
    rect: {position: [-150, 150]}
    components:
      Gear: {gearID: 1, neighbours: [../Left], paths: [{id: 2, path: [../Second]}, {id: 3, path: [../Left, ../Right, ../Third]}]}
      Button: {onClick: {call: Gear.OnClick, on: .}}
  - name: Second
    prefab: ui/icon-button
    rect: {position: [-150, -150]}
    components:
      Gear: {gearID: 2, neighbours: [../Left]}
      Button: {onClick: {call: Gear.OnClick, on: .}}
  - name: Third
    prefab: ui/icon-button
    rect: {position: [150, 150]}
    components:
      Gear: {gearID: 3, neighbours: [../Right]}
      Button: {onClick: {call: Gear.OnClick, on: .}}
  - {name: Left, rect: {position: [-150, 0]}, components: {Bridge: {neighbours: [../First, ../Second, ../Right]}}}
  - {name: Right, rect: {position: [150, 0]}, components: {Bridge: {neighbours: [../Third, ../Left]}}}
  - {name: Step, prefab: ui/icon-button, active: false, rect: {position: [0, -600]}, components: {AlternateStep1: {targetGear: ../Second}}}
  - {name: FakeStep, prefab: ui/icon-button, active: false, rect: {position: [0, -600]}, components: {AlternateStep1: {targetGear: ../Third, fake: true}}}
  - {name: Knob, rect: {size: 80}, components: {GearStick: {initialGear: ../First, gearThresholds: [0.2]}}}
)";

class GearStickTest : public GameTest {
protected:
    void SetUp() override {
        Play("seed MyFirstTime 1\nseed AlreadyAskedNotif 1\ninclude steps/boot.steps");
        Service<engine::Files>().Mount("content/prefabs/gate.yaml", gate);
        panel = Instantiate(Resources::LoadPrefab("gate"), UIManager::instance->transform)->GetComponent<GearParent>();
        Play("wait 0.1");
    }

    template <class T = Gear>
    Handle<T> Point(std::string_view name) const {
        return panel->transform->Find(name)->GetComponent<T>();
    }

    Handle<GearParent> panel;
};

TEST_F(GearStickTest, TheKnobTravelsThroughTheGateAndIgnoresPressesOnItsWay) {
    GearStick& stick = *GearStick::instance;
    EventManager::GearClick(Point("Third"));
    Play("wait 0.1");
    EXPECT_EQ(Vec2(stick.transform->LocalPosition()), Vec2(-150, 0));
    EventManager::GearClick(Point("Second"));
    Play("wait 0.2");
    EXPECT_EQ(stick.currentGear, Point("Third"));
    EXPECT_EQ(Vec2(stick.transform->LocalPosition()), Vec2(150, 150));
    EXPECT_FLOAT_EQ(stick.GetPlayerThreshold(), 0.3f);

    EventManager::GearClick(Point("First"));
    EXPECT_FALSE(stick.isWorking);
    EXPECT_EQ(stick.GetAIThreshold(0), 0.2f);
    EXPECT_EQ(stick.GetAIThreshold(-1), 0);

    EXPECT_EQ(Point("First")->GetNeighbour(Point("Second")), Point<PathDefinerBase>("Left"));
    EXPECT_EQ(Point("First")->GetNeighbour(Point("Third")), Point<PathDefinerBase>("First"));
}

TEST_F(GearStickTest, AButtonWorksOnlyInARaceAndOnceTheTutorialIsDone) {
    panel->SceneChangedAdapter(Scenes::DRAG);
    panel->ActivateAll();
    Play("expect disabled Gate/Second");
    Prefs::SetInt("Tutorial_New", 1);
    panel->ActivateAll();

    Play("tap Gate/Second\nwait 0.5");
    EXPECT_EQ(GearStick::instance->currentGear, Point("First"));

    Play("include steps/to-the-track.steps");
    const auto car = FindObjectOfType<PlayerCarMovement>();
    WaitFor([&] { return car->GetShiftUpAvailable(); });
    Point<Button>("Second")->Click();
    Play("wait 0.2");
    EXPECT_EQ(GearStick::instance->currentGear, Point("Second"));
}

TEST_F(GearStickTest, ATutorialStepPressesItsGearUnlessItIsFake) {
    Prefs::SetInt("Tutorial_New", 1);
    panel->SceneChangedAdapter(Scenes::DRAG);
    Play("include steps/to-the-track.steps");
    const auto car = FindObjectOfType<PlayerCarMovement>();
    WaitFor([&] { return car->GetShiftUpAvailable(); });

    for (const auto& [step, gear] : {std::pair{"FakeStep", "First"}, {"Step", "Second"}}) {
        Point<DragNewTutorialBase>(step)->Activate(true);
        Play(fmt::format("wait 0.1\ntap Gate/{0}\nwait 0.3\nexpect gone Gate/{0}", step));
        EXPECT_EQ(GearStick::instance->currentGear, Point(gear)) << step;
    }
}

}  // namespace
}  // namespace tarnline
