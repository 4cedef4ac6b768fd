/*
 * Lets a script read the runner's position and the sizes of the two stacks. Each reading looks its
 * object up afresh, so the tagged player or the stack controller has to be in the scene by then.
 */
#include "drive/Vocabulary.h"
#include "game/template/stacks/StackControllers.h"

namespace tarnline::drive {
namespace {

Vec3 RunnerPosition() {
    return GameObject::FindWithTag("Player")->transform->Position();
}

const NamedValue runnerX("runner-x", [](Driver&) { return RunnerPosition().x; });
const NamedValue runnerZ("runner-z", [](Driver&) { return RunnerPosition().z; });
const NamedValue rawItems("raw-items",
                          [](Driver&) { return FindObjectOfType<runner::RawStackController>()->StackableCount(); });
const NamedValue products("products",
                          [](Driver&) { return FindObjectOfType<runner::ProductStackController>()->StackableCount(); });

}  // namespace
}  // namespace tarnline::drive
