/*
 * Keeps one shared component that runs a single routine for outside callers.
 */
#include "game/core/util/CoroutineStarter.h"

namespace tarnline {

CONTENT_TYPE(CoroutineStarter);

void CoroutineStarter::Awake() {
    // The first to wake keeps `Instance`; a later one destroys itself.
    if (Instance) return Destroy(this);
    Instance = this;
}

void CoroutineStarter::StartCoroutineExternal(Routine next) {
    routine.Stop();
    routine = StartCoroutine(std::move(next));
}

void CoroutineStarter::StopCoroutineExternal() {
    std::exchange(routine, {}).Stop();
}

}  // namespace tarnline
