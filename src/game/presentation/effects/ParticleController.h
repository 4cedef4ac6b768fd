#pragma once

#include "game/Prelude.h"
#include "game/presentation/ParticleTypes.h"

namespace tarnline {

/// The root of a pooled effect. All enabled effects of one kind play and stop together.
class ParticleController : public Component {
public:
    static inline Event<ParticleTypes> OnPlayParticle;
    static inline Event<ParticleTypes> OnStopParticle;
    static void PlayParticleEvent(ParticleTypes kind) { OnPlayParticle(kind); }
    static void StopParticleEvent(ParticleTypes kind) { OnStopParticle(kind); }

    void Describe(Fields& fields) override;

    ParticleTypes type = ParticleTypes::Upgrade;

private:
    void Awake() override;
    void OnEnable() override;
    void PlayParticle(ParticleTypes kind);
    void StopParticle(ParticleTypes kind);

    std::vector<Handle<ParticleSystem>> _particleSystem;
    Vec3 scale{1};
    /// Tints the first system: with `color` in the one league that has its own smoke, else with `defaultColor`.
    bool overrideColor = false;
    Color color;
    Color defaultColor;
};

}  // namespace tarnline
