#include "game/presentation/effects/SkidMark.h"

#include "engine/render/effects/TrailRenderer.h"

namespace tarnline {
namespace {

constexpr float lingerSeconds = 5;

}  // namespace

CONTENT_TYPE(SkidMark);
CONTENT_TYPE(TrailSpawner);

void SkidMark::Awake() {
    trail = GetComponent<engine::TrailRenderer>();
}

void SkidMark::ReturnToPool() {
    Invoke(&SkidMark::ReturnPool, lingerSeconds);
}

// A mark that came off the league car outlives scenes, as the car does and the pool does not.
void SkidMark::ReturnPool() {
    if (!TrailSpawner::Instance) return Destroy(gameObject);
    TrailSpawner::Instance->ReturnToPool(this);
}

}  // namespace tarnline
