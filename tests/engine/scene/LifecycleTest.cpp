/*
 * Checks the order of life cycle hooks and what survives destruction, scene changes, pauses and
 * engine restarts. Probe components write a line per hook into a shared trace, which tests compare
 * as one string; a reaction tied to a line lets a test act from inside that hook. Reading the
 * trace through Seen also empties it, so each comparison covers only what happened since the last
 * one. The later cases compare times, statics and object counts instead.
 */
#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lifecycle : public EngineTest {
protected:
    static std::string Seen() { return Service<Trace>().Take(); }
    // Keeps one reaction per line; setting another for the same line replaces it.
    static void On(const std::string& line, std::function<void(Component&)> reaction) {
        Service<Trace>().reactions[line] = std::move(reaction);
    }
    void OpenPair() { OpenScene("[{name: A, components: {Probe: }}, {name: B, components: {Probe: }}]"); }
};

TEST_F(Lifecycle, AllWakeInFileOrderBeforeAnyStarts) {
    OpenScene(R"(
- name: A
  components: {Probe: }
  children:
    - {name: Off, components: {Probe: {enabled: false}}}
    - {name: Hidden, active: false, components: {Probe: }}
- {name: B, components: {Probe: }})");
    // A disabled component wakes but is not enabled, while one on an inactive object does not even
    // wake.
    EXPECT_EQ(Seen(), "A.Awake A.Enable Off.Awake B.Awake B.Enable");
    Step();
    EXPECT_EQ(Seen(), "A.Start B.Start A.Update B.Update A.Late B.Late");

    Named("Hidden")->SetActive(true);
    Named("A")->SetActive(false);
    // Activation wakes Hidden at once, without waiting for a frame. Deactivating A then disables
    // parent before child; Off is silent because it was not enabled.
    EXPECT_EQ(Seen(), "Hidden.Awake Hidden.Enable A.Disable Hidden.Disable");
    Named("A")->SetActive(true);
    Seen();
    Step();
    // Start is not repeated for A, which also keeps its place before B after being switched off
    // and on. Hidden woke last and so runs last, although it stands before B in the scene.
    EXPECT_EQ(Seen(), "Hidden.Start A.Update B.Update Hidden.Update A.Late B.Late Hidden.Late");
}

TEST_F(Lifecycle, AComponentMayDestroyOrDeactivateItsObjectInAnyHook) {
    const struct {
        const char *hook, *destroyed, *deactivated;
    } cases[] = {
        {"A.Awake", "Awake Destroy", "Awake"},
        {"A.Enable", "Awake Enable Disable Destroy", "Awake Enable Disable"},
        {"A.Start", "Awake Enable Start Disable Destroy", "Awake Enable Start Disable"},
        {"A.Update", "Awake Enable Start Update Disable Destroy", "Awake Enable Start Update Disable"},
    };
    for (const auto& [hook, destroyed, deactivated] : cases) {
        for (const bool destroy : {true, false}) {
            Restart();
            // The reaction has to be in place before the scene opens, because Awake and Enable run
            // during the opening.
            On(hook, [&](Component& self) { destroy ? Destroy(self.gameObject) : self.gameObject->SetActive(false); });
            OpenPair();
            Step(2);

            std::vector<std::string> ofA;
            for (const std::string& line : Service<Trace>().lines) {
                if (line.starts_with("A.")) ofA.push_back(line.substr(2));
            }
            EXPECT_EQ(fmt::format("{}", fmt::join(ofA, " ")), destroy ? destroyed : deactivated) << hook;
            // B must get its update in both frames, also in the one where A leaves the list of
            // components being updated.
            EXPECT_EQ(std::ranges::count(Service<Trace>().lines, "B.Update"), 2) << hook;
        }
    }
}

TEST_F(Lifecycle, FarewellHooksSeeTheirNeighboursAndMayDestroyTheirParent) {
    OpenScene("[{name: Top, components: {Probe: }, children: [{name: A, components: {Probe: }}]}]");
    const auto top = Named<Probe>("Top");
    const auto child = Named<Probe>("A");
    On("A.Disable", [&](Component& self) {
        EXPECT_TRUE(child);
        // Destroying an object whose destruction is already under way changes nothing: the trace
        // below has A.Destroy once.
        Destroy(self.gameObject);
        Destroy(top->gameObject);
    });
    Seen();
    Destroy(child->gameObject);
    // The parent's destruction runs to its end inside the child's Disable hook, and the child's
    // own Destroy follows after it.
    EXPECT_EQ(Seen(), "A.Disable Top.Disable Top.Destroy A.Destroy");
    EXPECT_FALSE(top || child);
    Step();
    EXPECT_EQ(Service<World>().CountAll().objects, 0u);
}

TEST_F(Lifecycle, TheDestroyedAreGoneAtOnceAndAFaultSparesTheOthers) {
    OpenPair();
    const auto victim = Named<Probe>("B");
    On("A.Update", [&](Component&) {
        Destroy(victim->gameObject);
        EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
        Spawn<Probe>("C");
        // Goes through a handle that the destruction above has emptied. This throws, so the rest
        // of A's update is lost, but A.Late still runs.
        victim->Note("Unreachable");
    });
    Seen();
    Step();
    // B has no update, as it was destroyed before its turn. C wakes within Spawn but does not
    // start in this frame.
    EXPECT_EQ(Seen(), "A.Start B.Start A.Update B.Disable B.Destroy C.Awake C.Enable A.Late");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("in Update of Probe \"A\": went through an empty Handle")));
}

TEST_F(Lifecycle, SearchesSeeDisabledComponentsButNoTemplates) {
    Mount("content/prefabs/template.yaml", "{tag: Player, components: {Probe: }}");
    Resources::LoadPrefab("template");
    OpenScene(R"(
- name: Top
  children:
    - {name: Hidden, active: false, tag: Player, components: {Probe: }}
    - {name: Off, tag: Player, components: {Probe: {enabled: false}}, children: [{name: Leaf}]})");
    // Hidden stands first and would be found if inactive objects counted by default. The loaded
    // template carries the same tag and component, and would raise the count of 2 below to 3.
    EXPECT_EQ(FindObjectOfType<Probe>()->Name(), "Off");
    EXPECT_EQ(FindObjectsOfType<Probe>(Search::IncludeInactive).size(), 2u);
    EXPECT_EQ(GameObject::FindWithTag("Player")->Name(), "Off");
    EXPECT_EQ(Named("Top")->GetComponentInChildren<Probe>()->Name(), "Off");
    EXPECT_EQ(Named("Leaf")->GetComponentInParent<Probe>()->Name(), "Off");

    // Removes just the component; the object Off stays, and with it Leaf.
    Destroy(Named<Probe>("Off"));
    EXPECT_FALSE(Named("Leaf")->GetComponentInParent<Probe>());
}

TEST_F(Lifecycle, AHeldSceneSleepsUntilItIsLetInAndTheOldOneGoesFirst) {
    Mount("content/project.yaml", "scenes: [first, next]");
    Mount("content/scenes/next.yaml", "[{name: New, components: {Probe: }}]");
    OpenPair();
    Named("B")->SurviveSceneChanges();
    const auto passenger = GameObject::Create("Passenger", Named("B")->transform);
    // Created below a surviving object, the passenger goes on surviving after it is detached.
    passenger->transform->SetParent({});

    const auto load = SceneManager::LoadAsync(1);
    load->allowActivation = false;
    Step(30);
    EXPECT_FALSE(load->IsDone());
    // A held load stops at 0.9, and its objects cannot be found even by a search that includes
    // inactive ones.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(GameObject::Find("New", Search::IncludeInactive));

    Seen();
    load->allowActivation = true;
    Step();
    // One frame holds the whole change: the old scene is destroyed before the new one wakes, and
    // the new one starts and updates at once. B survives without waking again.
    EXPECT_EQ(Seen(), "A.Disable A.Destroy New.Awake New.Enable New.Start B.Update New.Update B.Late New.Late");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::ActiveBuildIndex(), 1);
    EXPECT_TRUE(passenger);
}

TEST_F(Lifecycle, APausedApplicationRunsNoFramesButRealTimePasses) {
    Spawn<Probe>("A");
    Step(60);
    Seen();
    engine->Pause();
    Step(60);
    // Resume is told the length of the pause. Game time stays at the first second, and real time
    // becomes 1 + 10; the 60 steps during the pause add to neither.
    engine->Resume(10);
    EXPECT_EQ(Seen(), "A.Pause A.Resume");
    EXPECT_NEAR(Time::Now(), 1, 1e-9);
    EXPECT_NEAR(Time::RealSinceStart(), 11, 1e-9);
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    struct Counter : Component {
        void FixedUpdate() override { seconds += Time::Delta(); }
        double seconds = 0;
    };
    const auto counter = Spawn<Counter>();
    // The totals run on from row to row: 1 second, none while time is stopped, then 10 more. At
    // scale 10 a frame covers a sixth of a second, and no physics step may be dropped.
    for (const auto& [scale, total] : {std::pair{1.0f, 1.0}, {0.0f, 1.0}, {10.0f, 11.0}}) {
        Time::SetScale(scale);
        Step(60);
        EXPECT_NEAR(counter->seconds, total, 1e-4);
    }
}

TEST_F(Lifecycle, NothingStaticOutlivesTheEngine) {
    static Handle<Probe> instance;
    static Event<> event;
    static PerRun<int> count(5);
    instance = Spawn<Probe>();
    event.Add(instance.Get(), [] { ADD_FAILURE(); });
    count = 6;
    Time::SetScale(0);

    Restart();
    // A new object of the same type is alive when the old handle is checked, so a handle that
    // mistook it for its own would show up.
    Spawn<Probe>();
    event();
    EXPECT_FALSE(instance);
    EXPECT_EQ(*count, 5);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Lifecycle, TheCensusCountsWhatLivesAndForgetsWhatIsFreed) {
    const Census before = TakeCensus();
    const Handle<GameObject> object = GameObject::Create("Counted");
    object->AddComponent<Probe>();
    // The tween would run for a second; that it is gone two frames after the destruction shows
    // that it ends with its target.
    tween::LocalMove(object->transform, Vec3(1), 1);
    const Census during = TakeCensus();
    EXPECT_EQ(during.objects, before.objects + 1);
    EXPECT_EQ(during.components, before.components + 2) << "its transform and its probe";
    EXPECT_EQ(during.tweens, before.tweens + 1);

    Destroy(object);
    Step(2);
    const Census after = TakeCensus();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.components, before.components);
    EXPECT_EQ(after.tweens, before.tweens);
}

TEST_F(Lifecycle, TheCensusCountsTemplatesApartFromWhatLives) {
    Mount("content/project.yaml", "scenes: [first, next]");
    Mount("content/scenes/next.yaml", "[{name: Held, children: [{name: Leaf}]}]");
    Mount("content/prefabs/pair.yaml", "{components: {Probe: }, children: [{name: Wheel}]}");
    const Census before = TakeCensus();
    const Handle<GameObject> pair = Resources::LoadPrefab("pair");
    const Census loaded = TakeCensus();
    // The prefab's root and its Wheel count as one template each, and loading adds no living
    // object.
    EXPECT_EQ(loaded.templates, before.templates + 2);
    EXPECT_EQ(loaded.templateComponents, before.templateComponents + 3) << "two transforms and a probe";
    EXPECT_EQ(loaded.objects, before.objects);

    Instantiate(pair);
    const Census copied = TakeCensus();
    EXPECT_EQ(copied.objects, before.objects + 2);
    EXPECT_EQ(copied.components, before.components + 3);
    EXPECT_EQ(copied.templates, loaded.templates);

    // A scene held before it is let in is as dormant as a template, and is no template.
    const auto load = SceneManager::LoadAsync(1);
    load->allowActivation = false;
    Step(30);
    ASSERT_FALSE(load->IsDone());
    const Census held = TakeCensus();
    // Held and its Leaf count as objects even though they have not been let in.
    EXPECT_EQ(held.objects, copied.objects + 2);
    EXPECT_EQ(held.templates, loaded.templates);
}

}  // namespace
}  // namespace engine
