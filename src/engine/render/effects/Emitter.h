#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {

/// `Ball` fills the area; `Ring` runs round it, in the plane of the object's x and z.
enum class EmitterShape { Box, Ball, Ring };

/// Which way a flat thing is turned. `Velocity` faces the camera too, with the sprite's right along its flight.
enum class Facing { Camera, Ground, Velocity };

struct Burst {
    void Describe(Fields& fields);

    /// From the start of the cycle.
    float time = 0;
    int count = 1;
};

/// How a particle began. Nothing else is kept: where it is now follows from its age, and only drawing asks.
struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color color;
    /// Of the emitter at the birth, for a particle that lives in the world.
    float scale = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    float lifetime = 1;
    float age = 0;
};

/// What a particle system emits, and when. A `Vec2` is a range, from which each particle draws a value.
struct Emitter {
    void Describe(Fields& fields);

    /// A new particle in the object's own space.
    Particle Bear(RandomStream& random) const;
    Vec3 PositionOf(const Particle& particle) const;
    Vec3 VelocityOf(const Particle& particle) const;

    /// Of one cycle, in seconds.
    float duration = 1;
    bool loop = false;
    /// While off, the cycle runs on and nothing is born.
    bool emission = true;
    /// Particles a second, and for each unit that the object travels.
    float rate = 0;
    float ratePerUnit = 0;
    std::vector<Burst> bursts;
    int maxParticles = 64;

    /// In the world, particles are left behind; in local space they move with the object.
    Space space = Space::World;
    EmitterShape shape = EmitterShape::Box;
    /// The full size of the shape.
    Vec3 area;
    Vec3 direction = worldUp;
    /// The most that a particle strays from `direction`, in degrees.
    float spread = 0;
    Vec2 speed;
    /// Away from the centre of the shape.
    Vec2 outwardSpeed;
    /// The share of the object's own velocity that a particle in the world takes along.
    float inheritVelocity = 0;
    /// An acceleration, in the axes of `space`.
    Vec3 gravity;
    /// Speed falls to 37% in 1 / drag seconds.
    float drag = 0;
    Vec2 lifetime{1};

    /// Empty draws plain squares.
    Handle<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    Facing facing = Facing::Camera;
    /// Along the sprite's longer side.
    Vec2 size{1};
    /// A factor; empty means 1.
    Curve sizeOverLife;
    /// Anticlockwise degrees, and degrees a second.
    Vec2 rotation;
    Vec2 spin;
    /// Degrees a second of flipping over, as paper does.
    Vec2 tumble;
    /// When facing its velocity, a particle is longer by the way that it flies in this many seconds.
    float stretch = 0;
    /// Draws a particle nearer by this share of its size, so that the ground does not cut it.
    float depthBias = 0;

    /// Given to particles at their birth, times one of `colors` if there are any.
    Color startColor;
    std::vector<Color> colors;
    Gradient colorOverLife;
};

}  // namespace engine
