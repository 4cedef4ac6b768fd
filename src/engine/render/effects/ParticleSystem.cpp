/*
 * Runs the emission of particles over time. `Play` starts the clock in `cycleTime`, which has no
 * value while nothing is emitted; each `LateUpdate` then ages and removes particles before
 * `RunCycle` moves the clock on and bears new ones. That order matters, since a newborn already
 * gets its age within the frame from its lateness.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Apart from the game's stream, so that adding an effect changes no race.
struct ParticleRandom : RandomStream {
    ParticleRandom() : RandomStream(1) {}
};

template <class Visit>
void VisitSystemsBelow(const Transform& node, const Visit& visit) {
    for (const auto& component : node.gameObject->Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const Transform* child : node.Children()) VisitSystemsBelow(*child, visit);
}

}  // namespace

CONTENT_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    Emitter::Describe(fields);
    fields("playOnWake", playOnWake)("unscaledTime", unscaledTime);
    fields.Action("Play", this, &ParticleSystem::PlayAll);
    fields.Action("Stop", this, &ParticleSystem::StopAll);
}

void ParticleSystem::OnEnable() {
    // `Emit` stops at maxParticles, so the vector need not grow while playing unless that limit is
    // raised.
    particles.reserve(maxParticles);
    onCanvas = static_cast<bool>(GetComponentInParent<Canvas>());
    // Below a canvas, `DrawOnCanvas` does the drawing instead.
    if (!onCanvas) FlatRenderer::OnEnable();
    if (playOnWake) Play(Reach::OnlyThis);
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    Stop(Reach::OnlyThis);
    Clear(Reach::OnlyThis);
}

template <class Visit>
void ParticleSystem::ForEachSystem(Reach reach, const Visit& visit) {
    if (reach == Reach::OnlyThis) {
        visit(*this);
    } else {
        // Starts at this object itself, so other systems on it are reached as well.
        VisitSystemsBelow(*transform, visit);
    }
}

void ParticleSystem::Play(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) {
        // A system that does not loop starts its cycle over, even halfway through.
        if (!system.IsActiveAndEnabled() || (system.loop && system.IsEmitting())) return;
        system.cycleTime = 0;
        system.credit = 0;
        system.lastPosition.reset();
    });
}

void ParticleSystem::Stop(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) { system.cycleTime.reset(); });
}

void ParticleSystem::Clear(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float deltaTime = unscaledTime ? Time::unscaledDelta : Time::Delta();
    // `Emit` divides by this time to get the object's velocity.
    if (deltaTime <= 0) return;
    for (Particle& particle : particles) particle.age += deltaTime;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (IsEmitting()) RunCycle(deltaTime);
}

void ParticleSystem::RunCycle(float deltaTime) {
    const Vec3 position = transform->Position();
    travel = position - lastPosition.value_or(position);
    lastPosition = position;

    const float from = *cycleTime;
    const float to = from + deltaTime;
    EmitBursts(from, to, deltaTime);
    if (to < duration) {
        cycleTime = to;
    } else if (loop) {
        cycleTime = Repeat(to, duration);
        // After a wrap, the start of the new cycle is still due. With a duration of 1, a frame
        // from 0.9 to 1.1 covers the bursts from 0.9 on, and then those before 0.1.
        EmitBursts(0, *cycleTime, deltaTime);
    } else {
        cycleTime.reset();
    }

    const float earned = rate * deltaTime + ratePerUnit * glm::length(travel);
    // The cap bounds the loop below when the object jumps far or a frame takes long.
    credit = std::min(credit + earned, static_cast<float>(maxParticles));
    while (credit >= 1) {
        credit -= 1;
        // What remains was earned after the birth, which tells how long ago that was. With 2
        // earned and a credit of 2.3, the births are 1.3 / 2 = 0.65 and 0.3 / 2 = 0.15 of a frame
        // ago.
        Emit(credit < earned ? credit / earned : 1, deltaTime);
    }
}

void ParticleSystem::EmitBursts(float from, float to, float deltaTime) {
    for (const Burst& burst : bursts) {
        if (burst.time < from || burst.time >= to) continue;
        for (int i = 0; i < burst.count; ++i) Emit(0, deltaTime);
    }
}

void ParticleSystem::Emit(float lateness, float deltaTime) {
    // A birth refused here has already spent its credit, so none are saved up for later.
    if (!emission || ParticleCount() >= maxParticles) return;
    Particle particle = Bear(Service<ParticleRandom>());
    particle.age = lateness * deltaTime;
    if (space == Space::World) {
        particle.scale = std::abs(transform->WorldScale().x);
        // Sets the birth back along the frame's path, so that a fast object leaves an even row and
        // not clumps: with a travel of 3 and a lateness of 0.5, it is 1.5 units back.
        particle.origin = transform->TransformPoint(particle.origin) - travel * lateness;
        particle.velocity =
            transform->TransformDirection(particle.velocity) * particle.scale + travel * (inheritVelocity / deltaTime);
    }
    particles.push_back(particle);
}

}  // namespace engine
