/*
 * Carries colliders and rigid bodies into Bullet's world and the results back. An Obstacle follows
 * one collider as a kinematic object, while a SimulatedBody joins the solid colliders of a
 * Rigidbody into one compound. For the latter, BeginStep hands over what the game changed, EndStep
 * reads the outcome once the world has stepped, and Show blends the last two poses onto the
 * transform. The pose in `shown` is what the transform was last known to hold, and any difference
 * from it counts as a placement by the game.
 */
#include "engine/physics/BulletBodies.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Bullet's own pools take megabytes; ours spill to the heap in the rare pile-up.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int contacts = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = contacts;
    return info;
}

// Slower than this for two seconds, in units and in radians a second, is at rest.
constexpr float restingSpeed = 0.2f;
constexpr float restingSpin = 0.4f;
/// Without it a ball never stops.
constexpr float rollingFriction = 0.02f;
/// How near a moving obstacle comes before a sleeping body wakes.
constexpr float wakingDistance = 0.1f;

}  // namespace

BulletWorld::BulletWorld() : configuration(SmallPools()) {
    // Bullet then refreshes the bounds of active objects only, so Obstacle::Follow has to update
    // its own.
    dynamics.setForceUpdateAllAabbs(false);
}

BulletBody::BulletBody(BulletWorld& world) : world(world) {
    // Stored as a BulletBody pointer, the exact type that ColliderAt casts it back to.
    body.setUserPointer(this);
}

BulletBody::~BulletBody() {
    // The world keeps a bare pointer to `body`, so it must let go before the body and its shapes
    // are destroyed. The BulletWorld has to outlive its bodies.
    world.dynamics.removeRigidBody(&body);
}

// Records the collider and form for later Fits checks and owns the shape. The shape sits on the
// heap, so the returned reference stays good when `parts` grows.
btCollisionShape& BulletBody::AddPart(const ColliderVolume& volume) {
    const ColliderForm& form = volume.placed.form;
    Part& part = parts.emplace_back(Part{volume.collider, form, nullptr});
    if (form.radius > 0) {
        part.shape = std::make_unique<btSphereShape>(form.radius);
        body.setRollingFriction(rollingFriction);
    } else {
        // A form without a radius is a box. A flat one still gets a half extent of at least
        // `touchDistance` on each axis.
        part.shape = std::make_unique<btBoxShape>(ToBullet(glm::max(form.halfExtents, touchDistance)));
    }
    return *part.shape;
}

Handle<Collider> BulletBody::ColliderAt(const btCollisionObject& object, int partIndex) {
    const std::vector<Part>& parts = static_cast<const BulletBody*>(object.getUserPointer())->parts;
    // The index is used only with several parts, which means a compound, whose children were added
    // in the same order as `parts`. An Obstacle has a plain shape, for which the index names no
    // child.
    return parts[parts.size() > 1 ? static_cast<size_t>(partIndex) : 0].collider;
}

Obstacle::Obstacle(BulletWorld& world, const ColliderVolume& volume) : BulletBody(world) {
    body.setCollisionShape(&AddPart(volume));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet multiplies the values of both sides, which leaves the simulated body's own.
    body.setFriction(1);
    body.setRestitution(1);
    body.setWorldTransform(ToBullet(volume.placed.position, volume.placed.rotation));
    world.dynamics.addRigidBody(&body);
}

void Obstacle::Follow(const ColliderVolume& volume) {
    const btTransform pose = ToBullet(volume.placed.position, volume.placed.rotation);
    // An obstacle that has just stopped is still active, so it passes once more to be put to
    // sleep. After that it costs only this comparison.
    if (pose == body.getWorldTransform() && !body.isActive()) return;

    // Bullet takes an active obstacle's velocity from these two poses, and lets it wake what it touches.
    body.setInterpolationWorldTransform(ToBullet(volume.before.position, volume.before.rotation));
    body.setWorldTransform(pose);
    // Bullet does not derive a velocity for a sleeping obstacle, so the last one would stay and
    // keep dragging whatever rests on it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(volume.changed ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world.dynamics.updateSingleAabb(&body);
}

SimulatedBody::SimulatedBody(BulletWorld& world, Rigidbody& rigidbody, const ColliderSet& colliders)
    : BulletBody(world), rigidbody(rigidbody) {
    const Pose pose = TransformPose();
    // Bullet places a body by its centre of mass. That is taken as the middle of the solid bounds,
    // and the child shapes are offset from there, not from the transform.
    const Vec3 center = rigidbody.SolidBounds().Center();
    const Quat toLocal = glm::inverse(pose.rotation);
    centerOfMass = toLocal * (center - pose.position);
    for (const ColliderVolume& volume : colliders.volumes) {
        if (!Owns(volume)) continue;
        const PlacedForm& placed = volume.placed;
        compound.addChildShape(ToBullet(toLocal * (placed.position - center), toLocal * placed.rotation),
                               &AddPart(volume));
    }

    // With no solid collider it turns as a cube of one unit would.
    btVector3 inertia = btVector3(1, 1, 1) / 6;
    // Worked out for a mass of 1, so that TakeSettings can follow a changed mass by multiplying.
    if (!parts.empty()) compound.calculateLocalInertia(1, inertia);
    inertiaPerMass = FromBullet(inertia);

    body.setCollisionShape(&compound);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(restingSpeed, restingSpin);
    // Mass, shape and flags come before addRigidBody, which uses them to tell moving bodies from
    // static ones and to decide on world gravity.
    body.setMassProps(rigidbody.mass, inertia * rigidbody.mass);
    body.setWorldTransform(ToBullet(center, pose.rotation));
    world.dynamics.addRigidBody(&body);
}

// Walks the parts and the body's solid volumes side by side. A collider added, removed or reshaped
// breaks the match, and so would a different order.
bool SimulatedBody::Fits(const ColliderSet& colliders) const {
    if (!colliders.changed && !colliders.lostSolid) return true;
    auto part = parts.begin();
    for (const ColliderVolume& volume : colliders.volumes) {
        if (!Owns(volume)) continue;
        if (part == parts.end() || part->collider.Get() != volume.collider || part->form != volume.placed.form) {
            return false;
        }
        ++part;
    }
    return part == parts.end();
}

bool SimulatedBody::IsDisturbed(const ColliderSet& colliders) const {
    if (placedByGame || colliders.lostSolid || rigidbody.angularImpulse != Vec3(0)) return true;
    // EndStep copies the velocities unaltered, so an inexact match means that the game has written
    // to them since.
    if (rigidbody.velocity != FromBullet(body.getLinearVelocity())) return true;
    if (rigidbody.angularVelocity != FromBullet(body.getAngularVelocity())) return true;
    // The two are equal when the flag disagrees with the gravity last handed over, so switching
    // gravity on wakes a resting body.
    if (rigidbody.useGravity == body.getGravity().isZero()) return true;
    // An awake body needs no waking, and without a changed collider nothing can have come near a
    // sleeping one.
    if (body.isActive() || !colliders.changed) return false;

    btVector3 min, max;
    body.getAabb(min, max);
    const Bounds near{FromBullet(min) - wakingDistance, FromBullet(max) + wakingDistance};
    return std::ranges::any_of(colliders.volumes, [&](const ColliderVolume& volume) {
        // The swept bounds cover the whole path of the step, so a fast obstacle wakes the body
        // even if it ends beyond it.
        return volume.changed && !volume.trigger && !volume.IsSimulated() && Overlap(volume.swept, near);
    });
}

bool SimulatedBody::BeginStep(const ColliderSet& colliders) {
    NoticePlacement();
    if (IsDisturbed(colliders)) body.activate(true);
    // A sleeping body takes no settings, so a new mass or friction waits until something wakes it.
    if (!body.isActive()) return false;

    // The placement goes first, because the angular impulse in TakeSettings must act through the
    // inertia of the new rotation.
    if (std::exchange(placedByGame, false)) TakePlacement();
    TakeSettings();
    return true;
}

void SimulatedBody::TakePlacement() {
    // EndStep copies `current` to `previous`, so the blend starts at the new place and does not
    // slide over from the old one.
    shown = current = TransformPose();
    body.setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));
}

void SimulatedBody::TakeSettings() {
    // The share of speed left after one step. With a step of 0.02, a drag of 5 keeps 0.9; the
    // clamp stops a very large drag from reversing the motion.
    const auto keptAgainst = [](float drag) { return Clamp01(1 - drag * Time::fixedDelta); };
    // Bullet reads an inertia of 0 as one that cannot be turned, so contacts do not spin a frozen
    // body either.
    body.setMassProps(rigidbody.mass, ToBullet(rigidbody.freezeRotation ? Vec3(0) : inertiaPerMass * rigidbody.mass));
    // setMassProps changes only the local inertia, and the torque impulse below uses the one in
    // world axes.
    body.updateInertiaTensor();
    body.setGravity(ToBullet(rigidbody.useGravity ? Physics::gravity : Vec3(0)));
    body.setFriction(rigidbody.friction);
    body.setRestitution(rigidbody.bounce);
    body.setLinearVelocity(ToBullet(rigidbody.velocity * keptAgainst(rigidbody.drag)));
    body.setAngularVelocity(
        ToBullet(rigidbody.freezeRotation ? Vec3(0) : rigidbody.angularVelocity * keptAgainst(rigidbody.angularDrag)));
    // Added after the velocity is set, which would otherwise overwrite it. The exchange spends the
    // impulse, so it acts in one step only.
    body.applyTorqueImpulse(ToBullet(std::exchange(rigidbody.angularImpulse, Vec3(0))));
}

void SimulatedBody::EndStep() {
    const btTransform& pose = body.getCenterOfMassTransform();
    previous = current;
    current.rotation = FromBullet(pose.getRotation());
    // Goes back from the centre of mass to the transform's origin, using the rotation read just
    // before.
    current.position = FromBullet(pose.getOrigin()) - current.rotation * centerOfMass;

    rigidbody.velocity = FromBullet(body.getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(body.getAngularVelocity());
    rigidbody.sleeping = !body.isActive();
}

void SimulatedBody::Halt() {
    rigidbody.velocity = rigidbody.angularVelocity = rigidbody.angularImpulse = Vec3(0);
    rigidbody.sleeping = false;
}

void SimulatedBody::NoticePlacement() {
    // Once raised, the flag stays until BeginStep takes the placement, even if the transform
    // returns to its old pose.
    placedByGame = placedByGame || TransformPose() != shown;
}

void SimulatedBody::Show(float fraction) {
    // A pose set by the game is still waiting for the next step, and blending here would overwrite
    // it.
    if (placedByGame || rigidbody.isKinematic) return;
    rigidbody.transform->SetPosition(Lerp(previous.position, current.position, fraction));
    rigidbody.transform->SetRotation(glm::slerp(previous.rotation, current.rotation, fraction));
}

void SimulatedBody::RememberPose() {
    // Showing a parent also moves its children's transforms. A pose noted before all bodies are
    // shown would later pass for a placement by the game.
    shown = TransformPose();
}

}  // namespace engine
