/*
 * Runs behaviour trees against a component whose task methods each append a letter to a string, so
 * a test can compare both the status of a tick and the exact order of calls. A scene is opened
 * from YAML text, the component binds its methods in Awake, the test sets the answers they will
 * give, and a tick then walks the tree. Answers are read at the moment of the call, so they can be
 * changed between ticks. The last tests parse scripts without any scene and look at the error text
 * or the list of task names.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes a letter for each task that the tree calls.
struct Mind : Component {
    void Awake() override {
        const Handle<BehaviourTree> tree = GetComponent<BehaviourTree>();
        // Ghost, further down, has this component but no tree beside it. Returning here leaves its
        // methods unbound, so that the test can bind them to another object's tree by hand.
        if (!tree) return;
        // More names are bound than some scripts mention: a tree whose root is just Dodge gets all
        // of these too, and must accept them.
        tree->Bind("IsStarted", this, &Mind::IsStarted);
        tree->Bind("Sees", this, &Mind::Sees);
        tree->Bind("Dodge", this, &Mind::Dodge);
        tree->Bind("Walk", this, &Mind::Walk);
        tree->Bind("Wander", this, &Mind::Wander);
        tree->Bind("Sleep", this, &Mind::Wander);
    }

    bool IsStarted() { return Note('S', started); }
    bool Sees() { return Note('V', seen); }
    // A task that returns nothing counts as succeeded, so a tree made of Dodge alone answers
    // Succeeded.
    void Dodge() { Note('D', true); }
    TreeStatus Walk() {
        Note('W', true);
        return walk;
    }
    void Wander() { Note('I', true); }

    // Passes the answer through, which lets a condition record its call and reply in one
    // expression.
    bool Note(char letter, bool answer) {
        trace += letter;
        return answer;
    }

    bool started = true;
    bool seen = false;
    TreeStatus walk = TreeStatus::Running;
    std::string trace;
};
CONTENT_TYPE(Mind);

// The branches stand in order of priority: dodge what is seen, else walk, else wander. IsStarted
// is asked once in each sequence, so one tick can write S twice.
constexpr std::string_view brain =
    "{fallback: [{sequence: [IsStarted, Sees, Dodge]}, {sequence: [IsStarted, Walk]}, Wander]}";

class BehaviourTreeTest : public EngineTest {
protected:
    // The doubled braces are how fmt writes a literal brace. A tickSeconds of 0 makes the tree
    // tick once in every frame.
    Handle<Mind> Open(std::string_view root, float tickSeconds = 0) {
        OpenScene(fmt::format(
            "- {{name: Rival, components: {{BehaviourTree: {{script: {{root: {}}}, tickSeconds: {}}}, Mind: }}}}", root,
            tickSeconds));
        return Named<Mind>("Rival");
    }
};

TEST_F(BehaviourTreeTest, SequencesAndFallbacksStopAtTheChildThatDecides) {
    struct Case {
        std::string_view root;
        bool started, seen;
        TreeStatus walk;
        TreeStatus answer;
        std::string_view trace;
    };
    const Case cases[] = {
        {brain, true, true, TreeStatus::Running, TreeStatus::Succeeded, "SVD"},
        {brain, true, false, TreeStatus::Running, TreeStatus::Running, "SVSW"},
        {brain, true, false, TreeStatus::Failed, TreeStatus::Succeeded, "SVSWI"},
        {brain, false, true, TreeStatus::Running, TreeStatus::Succeeded, "SSI"},
        {"{sequence: [IsStarted, Sees, Dodge]}", true, false, TreeStatus::Running, TreeStatus::Failed, "SV"},
        {"{fallback: [Sees, Walk, Dodge]}", true, false, TreeStatus::Failed, TreeStatus::Succeeded, "VWD"},
        {"{fallback: [Sees, Walk]}", true, false, TreeStatus::Failed, TreeStatus::Failed, "VW"},
        {"{sequence: [Walk, Dodge]}", true, false, TreeStatus::Running, TreeStatus::Running, "W"},
        {"Dodge", true, false, TreeStatus::Running, TreeStatus::Succeeded, "D"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} started {} seen {}", test.root, test.started, test.seen));
        // Opening the scene anew gives each case a fresh component with an empty trace. The
        // answers have to be set before the tick that reads them.
        const Handle<Mind> mind = Open(test.root);
        mind->started = test.started;
        mind->seen = test.seen;
        mind->walk = test.walk;
        EXPECT_EQ(Named<BehaviourTree>("Rival")->Tick(), test.answer);
        EXPECT_EQ(mind->trace, test.trace);
        EXPECT_EQ(Named<BehaviourTree>("Rival")->LastStatus(), test.answer);
    }
}

TEST_F(BehaviourTreeTest, ARunningTaskIsStoppedByTheConditionsInFrontOfIt) {
    const Handle<Mind> mind = Open(brain);
    const Handle<BehaviourTree> tree = Named<BehaviourTree>("Rival");
    EXPECT_EQ(tree->Tick(), TreeStatus::Running);
    mind->seen = true;
    mind->trace.clear();
    // The second tick starts again at the root instead of resuming Walk. The first sequence now
    // runs through to Dodge, and the trace holds no W although Walk was still Running.
    EXPECT_EQ(tree->Tick(), TreeStatus::Succeeded);
    EXPECT_EQ(mind->trace, "SVD");
}

TEST_F(BehaviourTreeTest, TicksOnItsOwnClockWhileEnabled) {
    const Handle<Mind> mind = Open("Dodge", 0.2f);
    StepSeconds(1);
    // At 0, 0.2, 0.4, 0.6 and 0.8 s.
    EXPECT_EQ(mind->trace, "DDDDD");

    Named<BehaviourTree>("Rival")->SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(mind->trace.size(), 5u);

    // This scene has its own Mind with an empty trace, so the seven letters are those of the seven
    // frames.
    const Handle<Mind> everyFrame = Open("Dodge");
    Step(7);
    EXPECT_EQ(everyFrame->trace, "DDDDDDD");
}

TEST_F(BehaviourTreeTest, ATaskOfAGoneOwnerFailsAndAnUnboundOneIsAFault) {
    OpenScene(R"(
- {name: Rival, components: {BehaviourTree: {script: {root: {fallback: [Sees, Dodge]}}}}}
- {name: Ghost, components: {Mind: }})");
    const Handle<BehaviourTree> tree = Named<BehaviourTree>("Rival");
    const Handle<Mind> ghost = Named<Mind>("Ghost");
    ghost->seen = true;
    tree->Bind("Sees", ghost.Get(), &Mind::Sees);
    EXPECT_EQ(tree->Tick(), TreeStatus::Succeeded);

    Destroy(ghost->gameObject);
    // Sees is bound to a destroyed object and fails, though its last answer would have been true.
    // That sends the fallback on to Dodge, and the exception naming Dodge shows that the dead task
    // was passed over without a throw.
    EXPECT_THAT([&] { tree->Tick(); },
                ThrowsMessage<std::logic_error>(HasSubstr("task Dodge, which nothing has bound")));

    const Handle<Mind> other = Spawn<Mind>("Other");
    // Binding after the failed tick is enough to mend the tree. Sees still fails, so the success
    // comes from Dodge.
    tree->Bind("Dodge", other.Get(), &Mind::Dodge);
    EXPECT_EQ(tree->Tick(), TreeStatus::Succeeded);
    EXPECT_EQ(other->trace, "D");
}

TEST_F(BehaviourTreeTest, RivalsThatShareAScriptFileEachRunTheirOwnTasks) {
    Mount("content/resources/Trees/Rival.yaml", "type: BehaviourTreeScript\nroot: {fallback: [Sees, Wander]}");
    OpenScene(R"(
- {name: Seeing, components: {BehaviourTree: {script: Trees/Rival}, Mind: {}}}
- {name: Blind, components: {BehaviourTree: {script: Trees/Rival}, Mind: {}}})");
    Named<Mind>("Seeing")->seen = true;
    Step(2);
    EXPECT_EQ(Named<Mind>("Seeing")->trace, "VV");
    EXPECT_EQ(Named<Mind>("Blind")->trace, "VIVI");
    // Both components hold the very same script object, so bindings must be kept per component.
    // Were they kept in the script, both rivals would call the same Mind.
    EXPECT_EQ(Named<BehaviourTree>("Seeing")->script, Named<BehaviourTree>("Blind")->script);
}

TEST_F(BehaviourTreeTest, AScriptThatCannotBeATreeSaysWhere) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{parallel: [Sees]}", "\"parallel\" is no kind of node"},
        {"{sequence: []}", "a list of at least one child"},
        {"{sequence: [Sees], fallback: [Dodge]}", "one sequence or fallback"},
        {"[Sees, Dodge]", "one sequence or fallback"},
        {"{fallback: [Sees, {sequence: Dodge}]}", "a list of at least one child"},
        {"''", "the name of a task"},
    };
    for (const auto& [root, problem] : cases) {
        SCOPED_TRACE(root);
        const Data data = Data::Parse(std::string(root), "rival.yaml");
        BehaviourTreeScript script;
        EXPECT_THAT([&] { script.Parse(data); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    }

    std::string deep = "Dodge";
    // Each pass wraps the text once more: {sequence: [Dodge]}, then {sequence: [{sequence:
    // [Dodge]}]}, up to forty levels, which the parser must refuse.
    for (int i = 0; i < 40; ++i) deep.insert(0, "{sequence: [").append("]}");
    BehaviourTreeScript script;
    EXPECT_THAT([&] { script.Parse(Data::Parse(deep, "deep.yaml")); }, ThrowsMessage<ContentError>(HasSubstr("deep")));
}

TEST_F(BehaviourTreeTest, ATaskNamedTwiceIsOneTask) {
    BehaviourTreeScript script;
    script.Parse(Data::Parse(std::string(brain), "rival.yaml"));
    // The script text names IsStarted twice. The list keeps one entry for it, in order of first
    // appearance.
    EXPECT_THAT(script.taskNames, testing::ElementsAre("IsStarted", "Sees", "Dodge", "Walk", "Wander"));
}

}  // namespace
}  // namespace engine
