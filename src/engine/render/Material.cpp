/*
 * Lists a material's fields for content and turns property names into references to those fields.
 * The three lookups share one search over tables that pair a name with a member pointer, so
 * several names can lead to the same value. Copying goes through the plain properties alone, which
 * leaves the asset part of each material untouched.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

template <class T>
struct Property {
    std::string_view name;
    T MaterialProperties::*member;
};

constexpr Property<Color> colors[] = {
    {"_Color", &Material::color},   {"_BaseColor1", &Material::color},  {"_TintColor", &Material::color},
    {"_Color2", &Material::color2}, {"_BaseColor2", &Material::color2}, {"_EmissionColor", &Material::emission},
};
constexpr Property<float> floats[] = {
    {"_Metallic", &Material::metallic},
    {"_BaseMetallic", &Material::metallic},
    {"_Glossiness", &Material::smoothness},
    {"_BaseSmoothness", &Material::smoothness},
};
constexpr Property<Handle<Texture>> textures[] = {{"_MainTex", &Material::texture}, {"_Texture", &Material::texture}};

// Returns a reference into the material itself, so an assignment changes it at once: "_TintColor"
// and "_Color" both give `material.color`. The callers spell out `T`, because it cannot be deduced
// from an array passed for a span.
template <class T>
T& Find(Material& material, std::span<const Property<T>> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Property<T>::name);
    if (found == table.end()) throw std::invalid_argument(fmt::format("a material has no such property: {}", name));
    return material.*found->member;
}

}  // namespace

CONTENT_TYPE(Material);

void Material::Describe(Fields& fields) {
    fields("shader", shader)("blend", blend)("color", color)("color2", color2)("emission", emission);
    fields("metallic", metallic)("smoothness", smoothness);
    fields("texture", texture)("textureOffset", textureOffset)("textureScale", textureScale);
    fields("doubleSided", doubleSided)("fogged", fogged)("renderQueue", renderQueue);
    // A value outside the range differs from its clamped self: 1.2 clamps to 1, so the check
    // fails, while 0 and 1 pass.
    fields.Check(metallic == Clamp01(metallic), "metallic must be from 0 to 1");
    fields.Check(smoothness == Clamp01(smoothness), "smoothness must be from 0 to 1");
}

std::unique_ptr<Material> Material::Clone() const {
    auto clone = std::make_unique<Material>();
    clone->CopyFrom(*this);
    return clone;
}

Color& Material::NamedColor(std::string_view name) {
    return Find<Color>(*this, colors, name);
}

float& Material::NamedFloat(std::string_view name) {
    return Find<float>(*this, floats, name);
}

Handle<Texture>& Material::NamedTexture(std::string_view name) {
    return Find<Handle<Texture>>(*this, textures, name);
}

}  // namespace engine
