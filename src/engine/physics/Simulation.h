#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/ColliderSet.h"

namespace engine {

class Obstacle;
class SimulatedBody;
struct BulletWorld;

/// Moves the bodies that are not kinematic. Bullet's world is made for the first of them, and runs only while one is
/// awake.
class Simulation {
public:
    struct Impact {
        Handle<Collider> first;
        Handle<Collider> second;
        Vec3 point;
        /// Away from the second.
        Vec3 normal;
    };

    Simulation();
    ~Simulation();

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);

    /// False when nothing had to move. The colliders must be refreshed.
    bool Step(const ColliderSet& colliders);
    /// Poses the transforms between the last step but one (0) and the last (1).
    void Show(float fraction);

    /// The touches that began in the last step.
    std::vector<Impact> impacts;

private:
    struct Entry {
        Rigidbody* rigidbody;
        /// Null while it is kinematic.
        std::unique_ptr<SimulatedBody> body;
    };

    bool Prepare(Entry& entry, const ColliderSet& colliders);
    void PlaceObstacles(const ColliderSet& colliders);
    void FindImpacts();

    // The world comes first, to outlast what is in it.
    std::unique_ptr<BulletWorld> world;
    std::vector<Entry> entries;
    /// By the serial of their volume.
    std::map<uint64_t, std::unique_ptr<Obstacle>> obstacles;
    std::vector<Impact> touching;
    std::vector<Impact> touchedBefore;
    bool moving = false;
};

}  // namespace engine
