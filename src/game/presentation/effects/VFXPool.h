#pragma once

#include "game/core/util/MultiplePool.h"
#include "game/presentation/effects/ParticleController.h"

namespace tarnline {

struct ParticlePaths {
    ParticleTypes type = ParticleTypes::Upgrade;
    /// A prefab with a `ParticleController` on its root.
    std::string path;

    void Describe(Fields& fields) { fields("type", type)("path", path); }
};

/// Keeps the cars' effects from one car to the next.
class VFXPool : public MultiplePool<ParticleController> {
public:
    static inline Handle<VFXPool> Instance;

    void Describe(Fields& fields) override;

    /// The caller activates and places it. Empty for a kind that has no template.
    Handle<ParticleController> GetParticleFromPool(ParticleTypes type);
    void SetParticleToPool(Handle<ParticleController> effect) { ReturnPool(effect, EnumName(effect->type)); }

private:
    void Awake() override { Instance = this; }

    std::vector<ParticlePaths> particles;
};

}  // namespace tarnline
