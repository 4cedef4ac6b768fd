/*
 * Turns a kind of effect into a pooled copy, through a list that pairs kinds with prefab paths.
 */
#include "game/presentation/effects/VFXPool.h"

namespace tarnline {

CONTENT_TYPE(VFXPool);

void VFXPool::Describe(Fields& fields) {
    MultiplePool::Describe(fields);
    fields("particles", particles);
}

Handle<ParticleController> VFXPool::GetParticleFromPool(ParticleTypes type) {
    // The first entry wins if a kind is listed twice.
    const auto entry = std::ranges::find(particles, type, &ParticlePaths::type);
    const auto prefab = entry == particles.end() ? nullptr : Resources::TryLoadPrefab(entry->path);
    const auto sample = prefab ? prefab->GetComponent<ParticleController>() : nullptr;
    // SetParticleToPool files effects under this same name.
    return sample ? Get(EnumName(type), sample) : nullptr;
}

}  // namespace tarnline
