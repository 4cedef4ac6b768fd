/*
 * Steps Bullet's world for the bodies that are not kinematic, and reports which touches are new.
 * Each step prepares the bodies, brings the obstacles up to date, advances the world once, poses
 * the transforms and compares the contacts with those of the step before. Bodies and obstacles are
 * made when first needed and replaced when they no longer fit their colliders. `moving` carries
 * over to `Show`, which does nothing after a step in which all bodies were at rest.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/BulletBodies.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The same two colliders match in either order.
bool HoldsPairOf(const std::vector<Simulation::Impact>& list, const Simulation::Impact& impact) {
    return std::ranges::any_of(list, [&](const Simulation::Impact& other) {
        return (other.first == impact.first && other.second == impact.second) ||
               (other.first == impact.second && other.second == impact.first);
    });
}

}  // namespace

// Defined here because destroying the owned pointers needs the complete types, which the header
// only declares.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& rigidbody) {
    entries.push_back({&rigidbody, nullptr});
}

void Simulation::Remove(const Rigidbody& rigidbody) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.rigidbody == &rigidbody; });
}

bool Simulation::Step(const ColliderSet& colliders) {
    // Cleared even when nothing moves, since the caller may still read the list after a step that
    // returns false.
    impacts.clear();
    moving = false;
    // `|=` does not short-circuit, so each entry is prepared even when an earlier one is already
    // moving.
    for (Entry& entry : entries) moving |= Prepare(entry, colliders);
    // `touching` is left as it is, so contacts that last through a rest are not reported as new on
    // waking.
    if (!moving) return false;

    PlaceObstacles(colliders);
    constexpr int noSubsteps = 0;
    // With no substeps allowed, Bullet advances by exactly the time given, in one step, instead of
    // keeping its own fixed rate.
    world->dynamics.stepSimulation(Time::fixedDelta, noSubsteps);
    for (const Entry& entry : entries) {
        if (entry.body) entry.body->EndStep();
    }
    Show(1);
    FindImpacts();
    return true;
}

bool Simulation::Prepare(Entry& entry, const ColliderSet& colliders) {
    if (entry.rigidbody->isKinematic) {
        if (entry.body) std::exchange(entry.body, nullptr)->Halt();
        return false;
    }
    if (!world) world = std::make_unique<BulletWorld>();
    if (!entry.body || !entry.body->Fits(colliders)) {
        entry.body = std::make_unique<SimulatedBody>(*world, *entry.rigidbody, colliders);
    }
    return entry.body->BeginStep(colliders);
}

void Simulation::PlaceObstacles(const ColliderSet& colliders) {
    const auto isObstacle = [](const ColliderVolume& volume) { return !volume.trigger && !volume.IsSimulated(); };
    // An obstacle goes when its collider is disabled, becomes a trigger or joins a simulated body.
    // One that merely no longer fits is made anew by the loop below.
    std::erase_if(obstacles, [&](const auto& item) {
        const ColliderVolume* volume = colliders.Find(item.first);
        return !volume || !isObstacle(*volume) || !item.second->Fits(*volume);
    });
    for (const ColliderVolume& volume : colliders.volumes) {
        if (!isObstacle(volume)) continue;
        std::unique_ptr<Obstacle>& obstacle = obstacles[volume.serial];
        if (!obstacle) obstacle = std::make_unique<Obstacle>(*world, volume);
        obstacle->Follow(volume);
    }
}

void Simulation::Show(float fraction) {
    if (!moving) return;
    const auto forEachBody = [this](auto method, auto... arguments) {
        for (const Entry& entry : entries) {
            if (entry.body) (*entry.body.*method)(arguments...);
        }
    };
    // Each pass covers all bodies before the next begins, since posing one transform also moves
    // the bodies below it.
    forEachBody(&SimulatedBody::NoticePlacement);
    forEachBody(&SimulatedBody::Show, fraction);
    forEachBody(&SimulatedBody::RememberPose);
}

void Simulation::FindImpacts() {
    std::swap(touching, touchedBefore);
    touching.clear();
    for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
        // Bullet also keeps manifolds for pairs that are near each other without touching.
        if (manifold.getNumContacts() == 0) continue;

        const btManifoldPoint& point = manifold.getContactPoint(0);
        const Impact touch{BulletBody::ColliderAt(*manifold.getBody0(), point.m_index0),
                           BulletBody::ColliderAt(*manifold.getBody1(), point.m_index1),
                           FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)};
        if (!HoldsPairOf(touchedBefore, touch)) impacts.push_back(touch);
        touching.push_back(touch);
    }
}

}  // namespace engine
