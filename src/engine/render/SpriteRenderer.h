#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An unlit picture in the world, centred in its object's x-y plane. Turned 90 degrees about x, it lies on the ground:
/// a car's shadow, or its neon.
class SpriteRenderer : public FlatRenderer {
public:
    void Describe(Fields& fields) override;

    Bounds WorldBounds() const override;

    /// Empty draws nothing.
    Handle<Sprite> sprite;
    Color color;
    /// In the object's units.
    Vec2 size{1};
    BlendMode blend = BlendMode::Alpha;

private:
    void Draw(FlatBatch& batch, const View& view) override;
};

}  // namespace engine
