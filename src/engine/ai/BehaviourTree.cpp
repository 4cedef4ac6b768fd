/*
 * Turns a behaviour tree written in content into flat arrays and runs it for a component. Parsing
 * stores nodes by index and gives each distinct task name a number; binding puts a callback in the
 * slot with that number; a tick walks the nodes from the root and calls those slots. The script is
 * shared, while the callbacks and the timing belong to each component.
 */
#include "engine/ai/BehaviourTree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Far deeper than any brain needs, and far shallower than the stack allows.
constexpr int deepestNode = 32;

}  // namespace

CONTENT_TYPE(BehaviourTreeScript);
CONTENT_TYPE(BehaviourTree);

void BehaviourTreeScript::Describe(Fields& fields) {
    fields.Shorthand("root", [this](const Data& data, const ReadContext&) { Parse(data); });
    fields.Check(!nodes.empty(), "needs a root");
}

void BehaviourTreeScript::Parse(const Data& data) {
    nodes.clear();
    children.clear();
    taskNames.clear();
    ParseNode(data, 0);
}

// Returns the index of the node it adds. The node is reached by index and not by a kept reference,
// because the recursive calls grow the vector and may move its contents.
int BehaviourTreeScript::ParseNode(const Data& data, int depth) {
    if (depth > deepestNode) data.Fail(fmt::format("the tree is more than {} nodes deep", deepestNode));
    const int index = static_cast<int>(nodes.size());
    nodes.emplace_back();

    if (data.IsScalar()) {
        const std::string& name = data.Text();
        if (name.empty()) data.FailExpecting("the name of a task");
        const auto known = std::ranges::find(taskNames, name);
        // For a new name the search ends at the vector's size, which is the place push_back is
        // about to give it. The subtraction must come first, since push_back may invalidate the
        // iterator.
        nodes[index].task = static_cast<int>(known - taskNames.begin());
        if (known == taskNames.end()) taskNames.push_back(name);
        return index;
    }

    if (!data.IsMap() || data.Members().size() != 1) data.FailExpecting("a task's name, or one sequence or fallback");
    const Data& composite = data.Members().front();
    if (composite.Key() == "sequence") {
        nodes[index].kind = Kind::Sequence;
    } else if (composite.Key() == "fallback") {
        nodes[index].kind = Kind::Fallback;
    } else {
        composite.Fail(fmt::format("\"{}\" is no kind of node: use sequence or fallback", composite.Key()));
    }
    if (!composite.IsList() || composite.Items().empty()) composite.FailExpecting("a list of at least one child");

    // Deeper nodes append their own runs to children during the recursion, so this node's indices
    // wait in own and go in as one unbroken run. For a fallback over a sequence of three tasks and
    // one more task, the sequence writes 2, 3, 4 and the fallback then adds 1, 5 with firstChild
    // 3.
    std::vector<int> own;
    for (const Data& child : composite.Items()) own.push_back(ParseNode(child, depth + 1));
    nodes[index].firstChild = static_cast<int>(children.size());
    nodes[index].childCount = static_cast<int>(own.size());
    children.insert(children.end(), own.begin(), own.end());
    return index;
}

void BehaviourTree::Describe(Fields& fields) {
    fields("script", script)("tickSeconds", tickSeconds);
    fields.Check(tickSeconds >= 0, "tickSeconds cannot be below 0");
}

void BehaviourTree::BindCall(std::string_view name, Object* owner, std::function<TreeStatus()> call) {
    if (!script) throw std::logic_error(fmt::format("{} has no script to bind {} in", gameObject->Path(), name));
    const auto& names = script->taskNames;
    const auto known = std::ranges::find(names, name);
    // A brain binds all that it can do; a script may use only some of it.
    if (known == names.end()) return;
    // Slots follow the order of taskNames. Binding a name again replaces its earlier callback.
    tasks.resize(names.size());
    tasks[static_cast<size_t>(known - names.begin())] = {owner, std::move(call)};
}

void BehaviourTree::Update() {
    if (!script || Time::Now() + Time::tolerance < nextTick) return;
    // Counted from now and not from the time that was due, so a late tick is not made up for by
    // extra ones.
    nextTick = Time::Now() + tickSeconds;
    Tick();
}

TreeStatus BehaviourTree::Tick() {
    if (!script) throw std::logic_error(gameObject->Path() + " has no behaviour tree script to tick");
    // Gives each task name a slot even if nothing was bound, so that Run finds an empty callback
    // and can name the task in its error.
    tasks.resize(std::max(tasks.size(), script->taskNames.size()));
    lastStatus = Run(0);
    return lastStatus;
}

TreeStatus BehaviourTree::Run(int index) {
    const BehaviourTreeScript::Node& node = script->nodes[static_cast<size_t>(index)];
    if (node.kind == BehaviourTreeScript::Kind::Task) {
        const Task& task = tasks[static_cast<size_t>(node.task)];
        if (!task.call) {
            throw std::logic_error(fmt::format("{} ticks the task {}, which nothing has bound", gameObject->Path(),
                                               script->taskNames[static_cast<size_t>(node.task)]));
        }
        return task.owner ? task.call() : TreeStatus::Failed;
    }

    // A sequence goes on while its children succeed, a fallback while they fail.
    const TreeStatus goOn =
        node.kind == BehaviourTreeScript::Kind::Sequence ? TreeStatus::Succeeded : TreeStatus::Failed;
    for (int i = 0; i < node.childCount; ++i) {
        const TreeStatus status = Run(script->children[static_cast<size_t>(node.firstChild) + static_cast<size_t>(i)]);
        // Running differs from both values of goOn, so it stops a sequence and a fallback alike,
        // and later children are not ticked.
        if (status != goOn) return status;
    }
    return goOn;
}

}  // namespace engine
