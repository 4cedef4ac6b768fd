#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has come. It stays where it was laid, until it fades or is disabled.
class TrailRenderer : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    /// Call it after a jump, or the ribbon spans the jump.
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;

    /// How long each part lasts, in scaled seconds.
    float time = 2;
    /// In the world's units, whatever the object's scale.
    float width = 0.3f;
    /// A factor; empty means 1.
    Curve widthOverLife;
    Color color;
    Gradient colorOverLife{{{0, Color::white}, {1, Color::white.WithAlpha(0)}}};
    BlendMode blend = BlendMode::Alpha;
    /// It lies level, as a skid mark does, unless this is set.
    bool faceCamera = false;
    /// The shortest piece.
    float minVertexDistance = 0.3f;
    /// Switching it off and on leaves a gap.
    bool emitting = true;

private:
    struct Point {
        Vec3 position;
        double laidAt = 0;
        bool joinsPrevious = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(FlatBatch& batch, const View& view) override;

    void Lay(Vec3 position);
    /// From 0, new, to 1, gone.
    float LifeOf(const Point& point) const;
    /// The ribbon's left and right edge at a point.
    std::array<FlatVertex, 2> Rung(size_t index, const View& view, Color tint) const;

    /// The oldest first. The last one moves with the object until its piece is long enough.
    std::vector<Point> points;
    bool wasEmitting = false;
};

}  // namespace engine
