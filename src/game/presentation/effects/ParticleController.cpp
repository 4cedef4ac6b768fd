/*
 * Plays and stops the particle systems of one effect when an event names its kind. Scale and tint
 * are applied at each enabling, so an effect that comes back from the pool suits the league of
 * that moment.
 */
#include "game/presentation/effects/ParticleController.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {
namespace {

constexpr int tintedSmokeLeagueId = 6;

}  // namespace

CONTENT_TYPE(ParticleController);

void ParticleController::Describe(Fields& fields) {
    fields("type", type)("scale", scale)("overrideColor", overrideColor)("color", color)("defaultColor", defaultColor);
}

void ParticleController::Awake() {
    // Gathered once, so systems added below this object later are not played.
    _particleSystem = GetComponentsInChildren<ParticleSystem>();
}

void ParticleController::OnEnable() {
    Listen(OnPlayParticle, &ParticleController::PlayParticle);
    Listen(OnStopParticle, &ParticleController::StopParticle);
    transform->SetLocalScale(scale);

    if (!overrideColor || _particleSystem.empty()) return;
    const bool tinted =
        type == ParticleTypes::DriftTireSmoke && LeagueManager::CurrentLeagueID() == tintedSmokeLeagueId;
    _particleSystem.front()->OwnMaterial()->color = tinted ? color : defaultColor;
}

void ParticleController::PlayParticle(ParticleTypes kind) {
    if (kind != type) return;
    // The list already holds the nested systems. Letting each one reach its children would start
    // those more than once.
    for (const auto& system : _particleSystem) system->Play(ParticleSystem::Reach::OnlyThis);
}

void ParticleController::StopParticle(ParticleTypes kind) {
    if (kind != type) return;
    for (const auto& system : _particleSystem) system->Stop(ParticleSystem::Reach::OnlyThis);
}

}  // namespace tarnline
