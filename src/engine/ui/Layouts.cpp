#include "engine/ui/Layouts.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

/// A change climbs or descends one level of nested groups in each round. The limit stops groups that contradict each
/// other from holding up the frame.
constexpr int roundsPerFrame = 16;

}  // namespace

void Layouts::Update() {
    Unpark();
    for (int i = 0; i < roundsPerFrame && !pending.empty(); ++i) {
        round.assign(pending.begin(), pending.end());
        pending.clear();
        for (const Handle<Element>& element : round) {
            if (element) Serve(*element);
        }
    }
}

void Layouts::Unpark() {
    const bool all = std::exchange(treeChanged, false);
    std::erase_if(parked, [&](const Parked& entry) {
        const CanvasGroup* group = entry.hiddenBy.Get();
        if (!all && group && group->IsEnabled() && group->alpha <= 0) return false;
        pending.push_back(entry.element);
        return true;
    });
}

void Layouts::Serve(Element& element) {
    if (const Handle<CanvasGroup> group = CanvasGroup::Hiding(*element.transform)) {
        parked.push_back({&element, group});
        return;
    }
    // What it changes itself is no reason to ask it again, so it counts as waiting until it is done.
    if (element.IsActiveAndEnabled()) Guarded(&element, "Arrange", [&] { element.Arrange(); });
    element.awaitsArrange = false;
}

void Layouts::ArrangeOwn(const Transform& transform) {
    for (const auto& component : transform.gameObject->Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->IsEnabled()) element->Arrange();
    }
}

void Layouts::Rebuild(const Transform& root) {
    // First the children get their share of the room, and then the parent learns what they have made of it.
    ArrangeOwn(root);
    for (const Transform* child : root.Children()) {
        if (child->gameObject->IsActiveSelf()) Rebuild(*child);
    }
    ArrangeOwn(root);
}

}  // namespace engine
