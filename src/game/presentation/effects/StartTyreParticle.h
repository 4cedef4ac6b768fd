#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A group of particle systems. All enabled groups play and stop together.
class StartTyreParticle : public Component {
public:
    static inline Event<> OnPlayParticle;
    static inline Event<> OnStopParticle;
    static void PlayParticle() { OnPlayParticle(); }
    static void StopParticle() { OnStopParticle(); }

private:
    void Awake() override;
    void OnEnable() override;
    void PlayParticles();
    void StopParticles();

    std::vector<Handle<ParticleSystem>> _particleSystems;
};

}  // namespace tarnline
