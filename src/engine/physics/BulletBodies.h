#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderSet.h"

namespace engine {

struct BulletWorld {
    BulletWorld();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

/// Solid colliders as one object of Bullet's world. Their forms and places in it are fixed: make a new one to change.
class BulletBody {
public:
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    /// The collider behind one side of a contact point.
    static Handle<Collider> ColliderAt(const btCollisionObject& object, int partIndex);

protected:
    struct Part {
        Handle<Collider> collider;
        ColliderForm form;
        std::unique_ptr<btCollisionShape> shape;
    };

    explicit BulletBody(BulletWorld& world);
    ~BulletBody();

    btCollisionShape& AddPart(const ColliderVolume& volume);

    BulletWorld& world;
    std::vector<Part> parts;
    btCompoundShape compound{false};
    btRigidBody body{0, nullptr, nullptr};
};

/// A solid collider that only its transform moves. It pushes simulated bodies, and nothing pushes it.
class Obstacle : public BulletBody {
public:
    Obstacle(BulletWorld& world, const ColliderVolume& volume);

    bool Fits(const ColliderVolume& volume) const { return parts[0].form == volume.placed.form; }
    void Follow(const ColliderVolume& volume);
};

/// A `Rigidbody` while it is not kinematic. Game code may write to that and to its transform at any time, so each step
/// begins by looking for what is no longer as it was left.
class SimulatedBody : public BulletBody {
public:
    SimulatedBody(BulletWorld& world, Rigidbody& rigidbody, const ColliderSet& colliders);

    bool Fits(const ColliderSet& colliders) const;
    /// Whether the body is awake for the coming step.
    bool BeginStep(const ColliderSet& colliders);
    void EndStep();
    /// For a body that has turned kinematic.
    void Halt();

    // A body may be the child of another, so call each of these for all bodies before the next.
    void NoticePlacement();
    void Show(float fraction);
    void RememberPose();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };

    bool Owns(const ColliderVolume& volume) const { return !volume.trigger && volume.body.Get() == &rigidbody; }
    Pose TransformPose() const { return {rigidbody.transform->Position(), rigidbody.transform->Rotation()}; }
    bool IsDisturbed(const ColliderSet& colliders) const;
    void TakePlacement();
    void TakeSettings();

    Rigidbody& rigidbody;
    /// From the transform, along its axes.
    Vec3 centerOfMass;
    Vec3 inertiaPerMass;
    Pose previous;
    Pose current;
    Pose shown;
    bool placedByGame = true;
};

}  // namespace engine
