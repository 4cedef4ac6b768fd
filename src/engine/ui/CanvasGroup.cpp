/*
 * Answers whether the groups at or above an object hide it or forbid interaction, by climbing the
 * parents to the first enabled group that passes a test.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

template <class Test>
Handle<CanvasGroup> NearestGroup(const Transform& from, Test test) {
    for (const Transform* transform = &from; transform; transform = transform->Parent().Get()) {
        const Handle<CanvasGroup> group = transform->GetComponent<CanvasGroup>();
        // A disabled group, or one that fails the test, does not end the climb, so a group higher
        // up can still hide or forbid.
        if (group && group->IsEnabled() && test(*group)) return group;
    }
    return {};
}

}  // namespace

CONTENT_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::SetShown(bool shown) {
    // Sets all three together, so a hidden tree catches no touches either.
    alpha = shown ? 1 : 0;
    interactable = shown;
    blocksRaycasts = shown;
}

Handle<CanvasGroup> CanvasGroup::Hiding(const Transform& transform) {
    return NearestGroup(transform, [](const CanvasGroup& group) { return group.alpha <= 0; });
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    return !NearestGroup(transform, [](const CanvasGroup& group) { return !group.interactable; });
}

}  // namespace engine
