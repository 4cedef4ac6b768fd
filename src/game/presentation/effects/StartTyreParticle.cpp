/*
 * Plays and stops the particle systems under one object on two static events that carry no kind,
 * so each enabled group answers.
 */
#include "game/presentation/effects/StartTyreParticle.h"

#include "engine/render/effects/ParticleSystem.h"

namespace tarnline {

CONTENT_TYPE(StartTyreParticle);

void StartTyreParticle::Awake() {
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
}

void StartTyreParticle::OnEnable() {
    Listen(OnPlayParticle, &StartTyreParticle::PlayParticles);
    Listen(OnStopParticle, &StartTyreParticle::StopParticles);
}

void StartTyreParticle::PlayParticles() {
    // Nested systems are in the list themselves, so each call is kept to one system.
    for (const auto& system : _particleSystems) system->Play(ParticleSystem::Reach::OnlyThis);
}

void StartTyreParticle::StopParticles() {
    for (const auto& system : _particleSystems) system->Stop(ParticleSystem::Reach::OnlyThis);
}

}  // namespace tarnline
