/*
 * Checks an emitter's settings, bears particles with random starting values, and works out their
 * motion from their age alone. No position is stepped from frame to frame: `PositionOf` and
 * `VelocityOf` solve the same motion under gravity and drag, so a change to one needs the matching
 * change in the other.
 */
#include "engine/render/effects/Emitter.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

/// Below this, the formulas of drag lose their precision, and the drag cannot be seen.
constexpr float leastDrag = 0.01f;

Vec2 OnUnitCircle(RandomStream& random) {
    const float angle = random.Range(0.0f, 2 * pi);
    return {std::cos(angle), std::sin(angle)};
}

/// In a shape that is one unit across.
Vec3 PointIn(EmitterShape shape, RandomStream& random) {
    if (shape == EmitterShape::Box) return Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    if (shape == EmitterShape::Ball) return random.InsideUnitSphere() * 0.5f;
    const Vec2 rim = OnUnitCircle(random) * 0.5f;
    // The ring is the wall of a cylinder whose height is the area's y; with 0 there, it is a flat
    // circle.
    return {rim.x, random.Value() - 0.5f, rim.y};
}

/// Evenly over the cone around z.
Vec3 DirectionWithin(float degrees, RandomStream& random) {
    // Equal steps of the cosine cover equal areas of a sphere, whereas drawing the angle itself
    // would crowd the axis. A spread of 180 gives cosines from -1 to 1, which is the whole sphere.
    const float ahead = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    return {OnUnitCircle(random) * std::sqrt(std::max(0.0f, 1 - ahead * ahead)), ahead};
}

}  // namespace

void Burst::Describe(Fields& fields) {
    fields("time", time)("count", count);
}

void Emitter::Describe(Fields& fields) {
    fields("duration", duration)("loop", loop)("emission", emission)("rate", rate)("ratePerUnit", ratePerUnit);
    fields("bursts", bursts)("maxParticles", maxParticles);
    fields("space", space)("shape", shape)("area", area)("direction", direction)("spread", spread);
    fields("speed", speed)("outwardSpeed", outwardSpeed)("inheritVelocity", inheritVelocity);
    fields("gravity", gravity)("drag", drag)("lifetime", lifetime);
    fields("sprite", sprite)("blend", blend)("facing", facing)("size", size)("sizeOverLife", sizeOverLife);
    fields("rotation", rotation)("spin", spin)("tumble", tumble)("stretch", stretch)("depthBias", depthBias);
    fields("startColor", startColor)("colors", colors)("colorOverLife", colorOverLife);

    fields.Check(duration > 0 && lifetime.x > 0 && lifetime.y > 0, "duration and lifetime must be above 0");
    fields.Check(maxParticles > 0, "maxParticles must be above 0");
    for (const Burst& burst : bursts) {
        // Cycles emit over half-open stretches of time, so a burst right at the end would fire or
        // not depending on where the last frame happens to stop.
        fields.Check(burst.time >= 0 && burst.time < duration, "a burst must lie within the duration");
    }
}

Particle Emitter::Bear(RandomStream& random) const {
    // Each draw advances the stream, so reordering the draws below changes the look of all effects
    // that share it.
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    Particle particle;
    particle.origin = PointIn(shape, random) * area;
    particle.velocity = LookRotation(direction) * DirectionWithin(spread, random);
    particle.velocity *= draw(speed);
    particle.velocity += Normalized(particle.origin) * draw(outwardSpeed);
    particle.color = startColor;
    if (!colors.empty()) particle.color = startColor * colors[random.Range(0, static_cast<int>(colors.size()))];
    particle.size = draw(size);
    particle.rotation = draw(rotation);
    particle.spin = draw(spin);
    particle.tumble = draw(tumble);
    particle.lifetime = draw(lifetime);
    return particle;
}

Vec3 Emitter::PositionOf(const Particle& particle) const {
    const Vec3 pull = gravity * particle.scale;
    const float age = particle.age;
    // Plain constant acceleration: a velocity of 4, a pull of -10 and an age of 0.5 give (4 - 2.5)
    // * 0.5 = 0.75.
    if (drag < leastDrag) return particle.origin + (particle.velocity + pull * (age / 2)) * age;
    const Vec3 terminal = pull / drag;
    // `expm1` keeps the digits that exp(x) - 1 loses near zero. Its result is negative here, so
    // the last term adds distance: without gravity, a velocity of 6 and a drag of 2 bring a
    // particle towards rest 3 units away.
    return particle.origin + terminal * age - (particle.velocity - terminal) * (std::expm1(-drag * age) / drag);
}

Vec3 Emitter::VelocityOf(const Particle& particle) const {
    const Vec3 pull = gravity * particle.scale;
    if (drag < leastDrag) return particle.velocity + pull * particle.age;
    // The velocity of the birth fades out in favour of pull / drag, the speed at which drag
    // cancels gravity.
    return Lerp(pull / drag, particle.velocity, std::exp(-drag * particle.age));
}

}  // namespace engine
