/*
 * Keeps tweens in reusable slots and advances them once per pass. Starting one takes a spare slot
 * and stamps it with a fresh serial, which a lookup compares, so a handle to an earlier tenant
 * finds nothing.
 */
#include "engine/tween/Tweener.h"

#include "engine/scene/Time.h"

namespace engine {

Tween Tweener::Start(const Object& target, float seconds) {
    if (spare.empty()) {
        spare.push_back(static_cast<uint32_t>(slots.size()));
        slots.push_back(std::make_unique<RunningTween>());
    }
    Tween handle;
    handle.slot = spare.back();
    handle.serial = ++lastSerial;
    spare.pop_back();
    running.push_back(handle.slot);

    RunningTween& tween = *slots[handle.slot];
    tween.serial = handle.serial;
    tween.target = &target;
    tween.targetId = target.Id();
    tween.time = {.duration = seconds > 0 ? seconds : 0};
    return handle;
}

RunningTween* Tweener::Find(const Tween& tween) const {
    if (tween.slot >= slots.size()) return nullptr;
    RunningTween* found = slots[tween.slot].get();
    return found->serial == tween.serial && found->IsActive() ? found : nullptr;
}

void Tweener::RunPass() {
    const float delta = Time::Delta();
    ForEach([delta](RunningTween& tween) {
        if (!tween.time.paused) tween.Advance(tween.time.unscaled ? Time::unscaledDelta : delta);
    });

    // Slots return to the spare list only here, after the visits, so a tween started by a visitor
    // cannot take over one that ended in the same pass.
    std::erase_if(running, [this](uint32_t slot) {
        if (slots[slot]->IsActive()) return false;
        slots[slot]->Clear();
        spare.push_back(slot);
        return true;
    });
}

}  // namespace engine
