#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a node of a behaviour tree answers when it is ticked.
enum class TreeStatus { Running, Succeeded, Failed };

/// The shape of a behaviour tree, written in content and shared by every tree that names it:
///
/// ```yaml
/// root:
///   fallback:
///     - sequence: [IsGameStarted, InDanger, DriveCar]
///     - IdleMovement
/// ```
///
/// A name alone is a task that game code binds. A `sequence` runs its children in order while they succeed; a
/// `fallback` tries them in order until one does not fail. Both answer with the child that stopped them.
class BehaviourTreeScript : public Asset {
public:
    void Describe(Fields& fields) override;

    enum class Kind { Task, Sequence, Fallback };
    struct Node {
        Kind kind = Kind::Task;
        /// For a task, its place in `taskNames`; otherwise the first of `children` and their number.
        int task = -1;
        int firstChild = 0;
        int childCount = 0;
    };

    /// The root is the first. A composite's children are listed, in order, in `children`.
    std::vector<Node> nodes;
    std::vector<int> children;
    /// Each name once, in the order in which the script first names it.
    std::vector<std::string> taskNames;

    /// Replaces the tree with the one that `data` spells out. Throws `ContentError` at the fault.
    void Parse(const Data& data);

private:
    int ParseNode(const Data& data, int depth);
};

/// Runs a behaviour tree for game code, which binds the script's tasks to its own methods.
///
/// The tree is ticked from its root every `tickSeconds` of game time, or every frame for 0, while the component is
/// enabled; `Tick` also runs it at once. Nothing is remembered from one tick to the next, so the conditions in front of
/// a running task are asked again each time and can stop it. A task whose owner is gone fails without being called.
class BehaviourTree : public Component {
public:
    void Describe(Fields& fields) override;

    /// A condition: true succeeds, false fails.
    template <class Owner>
    void Bind(std::string_view task, Owner* owner, bool (Owner::*method)()) {
        BindCall(task, owner,
                 [owner, method] { return (owner->*method)() ? TreeStatus::Succeeded : TreeStatus::Failed; });
    }
    /// An action that is over as soon as it is called, and so always succeeds.
    template <class Owner>
    void Bind(std::string_view task, Owner* owner, void (Owner::*method)()) {
        BindCall(task, owner, [owner, method] {
            (owner->*method)();
            return TreeStatus::Succeeded;
        });
    }
    /// A task that may take several ticks.
    template <class Owner>
    void Bind(std::string_view task, Owner* owner, TreeStatus (Owner::*method)()) {
        BindCall(task, owner, [owner, method] { return (owner->*method)(); });
    }

    TreeStatus Tick();
    /// What the root answered at the last tick; `Failed` before the first.
    TreeStatus LastStatus() const { return lastStatus; }

    Handle<BehaviourTreeScript> script;
    float tickSeconds = 0;

private:
    struct Task {
        Handle<Object> owner;
        std::function<TreeStatus()> call;
    };

    void Update() override;
    void BindCall(std::string_view name, Object* owner, std::function<TreeStatus()> call);
    TreeStatus Run(int node);

    std::vector<Task> tasks;
    TreeStatus lastStatus = TreeStatus::Failed;
    double nextTick = 0;
};

}  // namespace engine
