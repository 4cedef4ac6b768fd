/*
 * Draws a sprite as a single quad in its object's x-y plane, tinted by its own colour times that
 * of the shared material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

CONTENT_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite)("color", color)("size", size)("blend", blend);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    // A negative size mirrors the picture, so the absolute value keeps the minimum below the
    // maximum: (-2, 4) gives half extents of (1, 2, 0).
    const Vec3 half(glm::abs(size) * 0.5f, 0);
    return Bounds{-half, half}.Transformed(transform->LocalToWorld());
}

void SpriteRenderer::Draw(FlatBatch& batch, const View&) {
    const Color tint = color * SharedMaterial()->color;
    const auto corner = [&](Vec2 fraction) {
        return FlatVertex{transform->TransformPoint({(fraction - 0.5f) * size, 0}), sprite->Uv(fraction), tint};
    };
    batch.SetStyle({.texture = sprite->texture.Get(), .blend = blend});
    batch.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace engine
