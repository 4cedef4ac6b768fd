/*
 * Checks the gear gate, where a press on a gear's button sends a knob along a path of linked
 * points to that gear. Presses travel as EventManager events to the one GearStick, which moves the
 * knob and records the gear it reaches. GateTest opens a gate alone, either the small one written
 * here or the game's own. GearStickTest puts the small gate into a booted game, where the tutorial
 * setting and the car's readiness also decide whether a press counts. In both, a scene change to
 * DRAG has to engage the first gear before the knob will travel.
 */
#include "engine/assets/Files.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/stick/Gear.h"
#include "game/race/stick/GearParent.h"
#include "game/race/stick/GearStick.h"
#include "game/screens/dragtutorial/DragNewTutorialBase.h"
#include "game/screens/framework/UIManager.h"
#include "support/EngineTest.h"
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
  - {name: Stray, rect: {position: [0, -150]}, components: {Gear: {gearID: 9}}}
  - {name: Step, prefab: ui/icon-button, active: false, rect: {position: [0, -600]}, components: {AlternateStep1: {targetGear: ../Second}}}
  - {name: FakeStep, prefab: ui/icon-button, active: false, rect: {position: [0, -600]}, components: {AlternateStep1: {targetGear: ../Third, fake: true}}}
  - {name: Knob, rect: {size: 80}, components: {GearStick: {initialGear: ../First, gearThresholds: [0.2]}}}
)";

/// The gate alone, with no game round it.
class GateTest : public engine::EngineTest {
protected:
    GateTest() : EngineTest(engine::Files::BesideProgram()) {}

    // The small gate is mounted before the scene opens, since the Panel may name it as its prefab.
    void Open(const std::string& prefab) {
        Mount("content/prefabs/gate.yaml", gate);
        OpenScene(fmt::format(R"(
- {{name: Hub, components: {{EventManager: {{}}}}}}
- {{name: Interface, rect: {{}}, components: {{Canvas: {{}}, CanvasScaler: {{}}}}, children: [{{name: Panel, prefab: {}}}]}})",
                              prefab));
        Step();
    }

    template <class T = Gear>
    static Handle<T> Point(std::string_view name) {
        return Named<T>(name);
    }
    static Vec2 Knob() { return GearStick::instance->transform->LocalPosition(); }
};

TEST_F(GateTest, TheKnobTravelsThroughTheGateAndIgnoresPressesOnItsWay) {
    Open("gate");
    GearStick& stick = *GearStick::instance;
    // Engages the first gear, without which the press below would be ignored.
    EventManager::LoadScene(Scenes::DRAG);
    EventManager::GearClick(Point("Third"));
    StepSeconds(0.1);
    // The way to the third gear is Left, Right, Third, at 0.1 s for each point. After the first
    // tenth the knob is at Left.
    EXPECT_EQ(Knob(), Vec2(-150, 0));
    EventManager::GearClick(Point("Second"));
    StepSeconds(0.2);
    // The press for Second came in mid-travel and must be dropped, not kept for later: the knob
    // ends on Third when the remaining two tenths are over.
    EXPECT_EQ(stick.currentGear, Point("Third"));
    EXPECT_EQ(Knob(), Vec2(150, 150));
    EXPECT_FLOAT_EQ(stick.GetPlayerThreshold(), 0.3f);

    EXPECT_EQ(stick.GetAIThreshold(0), 0.2f);
    // The list holds a single threshold, so any index other than 0 lies outside it and gives 0.
    for (const int beyond : {-2, -1, 1}) EXPECT_EQ(stick.GetAIThreshold(beyond), 0) << beyond;

    // Left is linked to both First and Second, so it is the point between them. It does not touch
    // Third, and with no shared point the gear returns itself.
    EXPECT_EQ(Point("First")->GetNeighbour(Point("Second")), Point<PathDefinerBase>("Left"));
    EXPECT_EQ(Point("First")->GetNeighbour(Point("Third")), Point<PathDefinerBase>("First"));
}

TEST_F(GateTest, APressThatTheGateCannotServeIsIgnored) {
    Open("gate");
    GearStick& stick = *GearStick::instance;
    // Before a scene has engaged a gear, the knob only shows the first.
    EventManager::GearClick(Point("Second"));
    StepSeconds(0.3);
    EXPECT_FALSE(stick.isWorking);
    EXPECT_FALSE(stick.currentGear);
    EXPECT_EQ(Knob(), Vec2(-150, 150));

    EventManager::LoadScene(Scenes::DRAG);
    // No way leads to a gear that the gate does not number; none leads back from the third.
    for (const auto& [from, to] : {std::pair{"First", "Stray"}, {"Third", "First"}}) {
        // Puts the knob on the starting gear first. In the first round it is already there.
        EventManager::GearClick(Point(from));
        StepSeconds(0.5);
        ASSERT_EQ(stick.currentGear, Point(from));
        EventManager::GearClick(Point(to));
        // Looked at straight after the press, because a journey that began and was cut short would
        // be gone by the later checks.
        EXPECT_FALSE(stick.isWorking) << to;
        StepSeconds(0.5);
        EXPECT_EQ(stick.currentGear, Point(from)) << to;
        EXPECT_EQ(Knob(), Vec2(Point(from)->transform->LocalPosition())) << to;
    }
}

TEST_F(GateTest, TheGamesGateLeadsFromEveryGearToEveryOtherAlongItsLinks) {
    Open("screens/gear-gate");
    GearStick& stick = *GearStick::instance;
    EventManager::LoadScene(Scenes::DRAG);
    std::vector<Handle<Gear>> gears;
    for (int number = 1; number <= 6; ++number) gears.push_back(Point(fmt::format("G{}", number)));

    // Six gears make 30 ordered pairs. Both directions are tried because each gear lists its own
    // paths.
    for (const auto& from : gears) {
        for (const auto& to : gears) {
            if (from == to) continue;
            const auto way = std::ranges::find(from->paths, to->gearID, &PathDefinerBase::Path::id);
            // Stops the test here if there is no path, since the loop below reads it.
            ASSERT_NE(way, from->paths.end()) << from->Name() << " to " << to->Name();
            Handle<PathDefinerBase> at = from;
            for (const auto& point : way->path) {
                // Two points that each name the other once give 1 + 1 = 2. A link named once from
                // one side only gives 1 and fails.
                EXPECT_EQ(std::ranges::count(at->neighbours, point) + std::ranges::count(point->neighbours, at), 2)
                    << from->Name() << " to " << to->Name() << " at " << point->Name();
                at = point;
            }
            // The walk must end on the gear itself, not on the last bridge before it.
            EXPECT_EQ(at, Handle<PathDefinerBase>(to));

            EventManager::GearClick(from);
            // Brings the knob back to the starting gear from wherever the last pair left it,
            // before the timed journey begins.
            StepSeconds(0.5);
            EventManager::GearClick(to);
            // Allows 0.1 s for each point and one more frame for the arrival, so a knob that is
            // slower than its path fails.
            StepSeconds(0.1 * static_cast<double>(way->path.size()) + 1.0 / 60);
            EXPECT_EQ(stick.currentGear, to) << from->Name() << " to " << to->Name();
            EXPECT_EQ(Knob(), Vec2(to->transform->LocalPosition()));
        }
    }
}

TEST_F(GateTest, AButtonWithNoKnobToMoveIgnoresItsPress) {
    OpenScene(R"(
- {name: Hub, components: {EventManager: {}}}
- {name: Car, components: {PlayerCarMovement: {enabled: false, startGasCurve: [[0, 1]]}}}
- {name: Loose, components: {Gear: {gearID: 2}}}
- {name: Bare, components: {GearParent: {gears: [./Lone]}}, children: [{name: Lone, components: {Gear: {gearID: 2}}}]})");
    int clicks = 0;
    const auto spy = GameObject::Create("Spy");
    // The spy object owns the subscription and counts presses that get as far as the event.
    EventManager::OnGearClick.Add(spy.Get(), [&](Handle<Gear>) { ++clicks; });
    EventManager::DragStarted();
    const auto car = Named<PlayerCarMovement>("Car");

    // One outside any panel, one in a panel without a knob.
    for (const char* name : {"Loose", "Lone"}) {
        const auto gear = Point(name);
        // The gear gets a running car, so that the absent knob is what holds the press back.
        gear->SetPlayer(car);
        EXPECT_NO_THROW(gear->OnClick()) << name;
    }
    // The presses must end inside OnClick: not throwing is not enough if the event still goes out.
    EXPECT_EQ(clicks, 0);
}

class GearStickTest : public GameTest {
protected:
    void SetUp() override {
        // The settings are seeded before the boot steps run, so that the game reads them as it
        // starts.
        Play("seed MyFirstTime 1\nseed AlreadyAskedNotif 1\ninclude steps/boot.steps");
        // Mounted after the boot, when the running game's file service exists, and before the
        // prefab is loaded from it.
        Service<engine::Files>().Mount("content/prefabs/gate.yaml", gate);
        panel = Instantiate(Resources::LoadPrefab("gate"), UIManager::instance->transform)->GetComponent<GearParent>();
        Play("wait 0.1");
    }

    template <class T = Gear>
    Handle<T> Point(std::string_view name) const {
        // Searches inside this panel only, so an object of the same name elsewhere in the game is
        // not picked up.
        return panel->transform->Find(name)->GetComponent<T>();
    }

    Handle<GearParent> panel;
};

TEST_F(GearStickTest, AButtonWorksOnlyInARaceAndOnceTheTutorialIsDone) {
    // A leftover gear number that the scene change must clear.
    panel->gearID = 3;
    panel->SceneChangedAdapter(Scenes::DRAG);
    EXPECT_EQ(panel->gearID, 0);
    panel->ActivateAll();
    // The tutorial setting is read when ActivateAll runs, so the buttons stay disabled here and
    // the call is repeated once the setting has changed.
    Play("expect disabled Gate/Second");
    Prefs::SetInt("Tutorial_New", 1);
    panel->ActivateAll();

    Play("include steps/to-the-track.steps");
    Play("tap Gate/Second\nwait 0.5");
    // The button now takes the tap, but the car is not yet ready to shift up, so the knob stays in
    // First.
    EXPECT_EQ(GearStick::instance->currentGear, Point("First"));

    const auto car = FindObjectOfType<PlayerCarMovement>();
    WaitFor([&] { return car->GetShiftUpAvailable(); });
    Point<Button>("Second")->Click();
    // Second is a single point away, so 0.2 s is more than its journey needs.
    Play("wait 0.2");
    EXPECT_EQ(GearStick::instance->currentGear, Point("Second"));
}

TEST_F(GearStickTest, ATutorialStepPressesItsGearUnlessItIsFake) {
    Prefs::SetInt("Tutorial_New", 1);
    panel->SceneChangedAdapter(Scenes::DRAG);
    Play("include steps/to-the-track.steps");
    const auto car = FindObjectOfType<PlayerCarMovement>();
    WaitFor([&] { return car->GetShiftUpAvailable(); });

    // The fake step goes first, while the knob is still in First. Its target is Third, three
    // points or 0.3 s away, so a press that did go through would have moved the knob by the time
    // it is checked.
    for (const auto& [step, gear] : {std::pair{"FakeStep", "First"}, {"Step", "Second"}}) {
        Point<DragNewTutorialBase>(step)->Activate(true);
        // The step's button must disappear after the tap in both cases, whether or not it pressed
        // a gear.
        Play(fmt::format("wait 0.1\ntap Gate/{0}\nwait 0.3\nexpect gone Gate/{0}", step));
        EXPECT_EQ(GearStick::instance->currentGear, Point(gear)) << step;
    }
}

}  // namespace
}  // namespace tarnline
