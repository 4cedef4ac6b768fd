/*
 * Turns living particles into quads, in the world or on a canvas. A painter is made for each pass;
 * it works out a particle's pose in the world, and from this its four corners. `WorldBounds` uses
 * the same poses, so whatever enlarges a quad must enlarge its reach there too. `Draw` also
 * adjusts poses and colours to the camera before it builds the quads.
 */
#include "engine/render/effects/ParticleSystem.h"

namespace engine {
namespace {

/// A particle fades out as it grows from the first to the second share of its distance. Smoke that the camera flies
/// through would otherwise cover the whole screen many times over.
constexpr float fadingApparentSize = 0.5f;
constexpr float goneApparentSize = 0.9f;

const std::array<Vec2, 4> quadCorners = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

/// The sprite's width and height, when its longer side is 1.
Vec2 Proportions(Handle<Sprite> sprite) {
    // A sprite of 200 by 50 gives (1, 0.25), so a particle's size measures the longer side.
    return sprite ? sprite->size / std::max(sprite->size.x, sprite->size.y) : Vec2(1);
}

}  // namespace

/// Turns the particles of one system into quads.
struct ParticleSystem::Painter {
    // A particle with its growth, space and scale applied, so that later steps need only world
    // units.
    struct Pose {
        Vec3 center;
        float size;
        /// Zero unless the particle faces it.
        Vec3 velocity;
    };

    explicit Painter(const ParticleSystem& system) : system(system) {
        // A particle in the world took on the object's place and scale at its birth, in `Emit`.
        // One in local space has a scale of 1 and follows the object as it is now.
        if (system.space == Space::Local) {
            toWorld = system.transform->LocalToWorld();
            scale = std::abs(system.transform->WorldScale().x);
        }
    }

    Pose PoseOf(const Particle& particle) const {
        const Curve& growth = system.sizeOverLife;
        const float grown = growth.Keys().empty() ? 1 : growth.Evaluate(particle.age / particle.lifetime);
        const Vec3 velocity = system.facing == Facing::Velocity ? system.VelocityOf(particle) : Vec3(0);
        // The last component is 1 for a position, which the matrix moves, and 0 for a velocity,
        // which it only turns and scales.
        return {toWorld * Vec4(system.PositionOf(particle), 1), particle.size * particle.scale * scale * grown,
                toWorld * Vec4(velocity, 0)};
    }

    Color ColorOf(const Particle& particle) const {
        return particle.color * system.colorOverLife.Evaluate(particle.age / particle.lifetime);
    }

    /// In the plane of `right` and `up`, unless the particle faces its velocity.
    std::array<FlatVertex, 4> Quad(const Particle& particle, const Pose& pose, Vec3 right, Vec3 up, Color color) const {
        const Vec2 flight{glm::dot(pose.velocity, right), glm::dot(pose.velocity, up)};
        // Relies on `Normalized` giving zero for a zero vector: particles that do not face their
        // velocity, or fly straight along the view, keep the axes they were given.
        if (const Vec2 heading = Normalized(flight); heading != Vec2(0) && pose.size > 0) {
            const Vec3 ahead = right * heading.x + up * heading.y;
            // A quarter turn from `ahead`. It needs the old `right`, so it must come before the
            // next line.
            up = up * heading.x - right * heading.y;
            // With a speed of 10, a stretch of 0.05 and a size of 0.25, the flight adds 0.5 units:
            // the factor is 1 + 0.5 / 0.25 = 3, and a square becomes 0.75 long.
            right = ahead * (1 + glm::length(flight) * system.stretch / pose.size);
        }
        const float angle = glm::radians(particle.rotation + particle.spin * particle.age);
        // Flipping over is shown by the height alone: half of it is left at 60 degrees, none at
        // 90, and beyond that the picture is upside down.
        const float flip = std::cos(glm::radians(particle.tumble * particle.age));
        const Vec2 extent = Proportions(system.sprite) * pose.size;
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * extent.x;
        const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (extent.y * flip);

        std::array<FlatVertex, 4> quad;
        std::ranges::transform(quadCorners, quad.begin(), [&](Vec2 corner) {
            return FlatVertex{pose.center + across * (corner.x - 0.5f) + along * (corner.y - 0.5f),
                              system.sprite ? system.sprite->Uv(corner) : corner, color};
        });
        return quad;
    }

    FlatStyle Style(const std::optional<Rect>& clip = {}) const {
        return {system.sprite ? system.sprite->texture.Get() : nullptr, system.blend, clip};
    }

    const ParticleSystem& system;
    Mat4 toWorld{1};
    float scale = 1;
};

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    if (particles.empty()) return bounds;
    const Painter painter(*this);
    for (const Particle& particle : particles) {
        const Painter::Pose pose = painter.PoseOf(particle);
        // Half the diagonal of a square is its side / sqrt(2), so the box holds the quad at any
        // rotation. A side of 2 reaches 1.41.
        const float reach = (pose.size + glm::length(pose.velocity) * stretch) / std::numbers::sqrt2_v<float>;
        bounds.Include(pose.center - reach);
        bounds.Include(pose.center + reach);
    }
    return bounds;
}

void ParticleSystem::Draw(FlatBatch& batch, const View& view) {
    const Painter painter(*this);
    const Color tint = SharedMaterial()->color;
    const bool lies = facing == Facing::Ground;
    batch.SetStyle(painter.Style());
    for (const Particle& particle : particles) {
        Painter::Pose pose = painter.PoseOf(particle);
        Color color = painter.ColorOf(particle) * tint;
        if (!lies) {
            const float depth = view.Depth(pose.center);
            // Skips what is behind the camera or level with it, and keeps the division below from
            // meeting zero.
            if (depth <= 0) continue;
            const float apparentSize = pose.size / depth;
            // The factor is 1 at an apparent size of 0.5 and 0 at 0.9: a particle 2.8 across at a
            // depth of 4 has 0.7, and keeps half its alpha.
            color.a *= InverseLerp(goneApparentSize, fadingApparentSize, apparentSize);
            const float nearness = 1 - apparentSize * depthBias;
            // Moving nearer and shrinking by one factor leaves the picture on the screen as it
            // was, but changes its depth. At a depth of 4, a size of 1 and a depthBias of 0.8 give
            // 1 - 0.25 * 0.8 = 0.8, so it is drawn 0.8 units nearer.
            pose = {Lerp(view.position, pose.center, nearness), pose.size * nearness, pose.velocity * nearness};
        }
        if (color.a <= 0) continue;
        batch.AddQuad(
            painter.Quad(particle, pose, lies ? worldRight : view.right, lies ? worldForward : view.up, color));
    }
}

// There is no view here, so neither fading nor depth bias applies, and quads lie in the object's
// own plane even with `Facing::Ground`.
void ParticleSystem::DrawOnCanvas(const CanvasPen& pen) {
    if (particles.empty()) return;
    const Painter painter(*this);
    const Color tint = SharedMaterial()->color * pen.tint;
    pen.batch.SetStyle(painter.Style(pen.clip));
    for (const Particle& particle : particles) {
        auto quad = painter.Quad(particle, painter.PoseOf(particle), transform->Right(), transform->Up(),
                                 painter.ColorOf(particle) * tint);
        for (FlatVertex& corner : quad) corner.position = pen.adjustment * Vec4(corner.position, 1);
        pen.batch.AddQuad(quad);
    }
}

}  // namespace engine
