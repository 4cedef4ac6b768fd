#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shader {
    /// Lit at its vertices, without a shine. The cheapest lit surface.
    Matte,
    /// With a highlight and a reflection of the sky.
    Glossy,
    /// Glossy. Where the vertex alpha is 0 it takes `color2`, and its texture is a decal over the colour.
    Paint,
    Unlit,
    /// For `RenderSettings::skybox`: `color` overhead, `color2` at the horizon and below.
    Sky,
};

/// The look of a surface, as plain values.
struct MaterialProperties {
    Shader shader = Shader::Matte;
    BlendMode blend = BlendMode::Opaque;
    /// Multiplies the vertex colour.
    Color color;
    Color color2;
    /// Added after lighting.
    Color emission = Color::black;
    /// From 0 to 1: how much the reflections take the surface's colour.
    float metallic = 0;
    /// From 0 to 1: how tight and strong the highlight and the reflections are.
    float smoothness = 0.5f;
    Handle<Texture> texture;
    Vec2 textureOffset;
    Vec2 textureScale{1};
    bool doubleSided = false;
    bool fogged = true;
    /// A higher queue is drawn later. From `transparentQueue` up, even an opaque surface is sorted among the blended
    /// ones. Left out, it follows from `blend`.
    std::optional<int> renderQueue;

    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;
    int Queue() const { return renderQueue.value_or(blend == BlendMode::Opaque ? opaqueQueue : transparentQueue); }
};

/// content/materials/<name>.yaml. A change shows on every renderer that shares it, for the rest of the run.
class Material : public Asset, public MaterialProperties {
public:
    static constexpr std::string_view folder = "materials";

    void Describe(Fields& fields) override;

    /// A private copy. Renderers that are given it go back to their mesh's own material when it is gone.
    std::unique_ptr<Material> Clone() const;
    /// Takes the shader and every property.
    void CopyFrom(const Material& other) { static_cast<MaterialProperties&>(*this) = other; }

    // The properties by name, for content that chooses one. An unknown name throws.

    /// "_Color", "_BaseColor1" or "_TintColor"; "_Color2" or "_BaseColor2"; "_EmissionColor".
    Color& NamedColor(std::string_view name);
    /// "_Metallic" or "_BaseMetallic"; "_Glossiness" or "_BaseSmoothness".
    float& NamedFloat(std::string_view name);
    /// "_MainTex" or "_Texture".
    Handle<Texture>& NamedTexture(std::string_view name);
};

}  // namespace engine
