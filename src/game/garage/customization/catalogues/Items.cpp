/*
 * Reads each kind of item from content and puts the looks of colours and decals on a material. An
 * item's Describe passes the same Fields to CustomizationItemBase and to any nested settings, so
 * content gives them all side by side. GetMaterial and GetTexture write straight into a material
 * and hand it back.
 */
#include "game/garage/customization/catalogues/Items.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/garage/customization/car/MaterialCloner.h"

namespace tarnline::items {
namespace {

/// `tint` gives the item and its picture one colour.
void DescribeTint(Fields& fields, Color& item, Color& picture) {
    fields.Shorthand("tint", [&](const engine::Data& data, const engine::ReadContext& context) {
        item = picture = engine::Read<Color>(data, context);
    });
}

}  // namespace

void MaterialProp::Describe(Fields& fields) {
    fields("Material", Material)("Color1", Color1)("Color2", Color2)("Metallic", Metallic)("Smoothness", Smoothness);
}

Handle<Material> MaterialProp::GetMaterial(CustomizationType type) {
    const bool isPaint = type == CustomizationType::PAINT;
    // A paint fetches the body material again on each call and replaces the handle from before.
    // Without a cloner the handle is emptied, and the caller gets an empty one back.
    if (isPaint) Material = MaterialCloner::Instance ? MaterialCloner::Instance->GetBodyMaterial() : nullptr;
    if (!Material) return {};

    Material->color = Color1;
    // Color2 is ignored for the other kinds.
    if (isPaint) Material->color2 = Color2;
    Material->metallic = Metallic;
    Material->smoothness = Smoothness;
    return Material;
}

void Colors::Describe(Fields& fields) {
    DescribeTint(fields, MaterialProp.Color1, Color);
    CustomizationItemBase::Describe(fields);
    MaterialProp.Describe(fields);
}

void TextureSettings::Describe(Fields& fields) {
    fields("Texture", Texture);
}

void Texture::Describe(Fields& fields) {
    CustomizationItemBase::Describe(fields);
    Settings.Describe(fields);
}

Handle<Material> Texture::GetTexture(Handle<Material> material) const {
    // An empty Texture is assigned too, which is how the bare body clears an earlier decal.
    if (material) material->texture = Settings.Texture;
    return material;
}

void Wheel::Describe(Fields& fields) {
    CustomizationItemBase::Describe(fields);
    fields("WheelObject", WheelObject).Check(static_cast<bool>(WheelObject), "needs a WheelObject");
}

void Spoiler::Describe(Fields& fields) {
    CustomizationItemBase::Describe(fields);
    fields("SpoilerObject", SpoilerObject).Check(static_cast<bool>(SpoilerObject), "needs a SpoilerObject");
}

void Neon::Describe(Fields& fields) {
    // One tint colours the glow and the button's picture alike; NeonColor can also be given by
    // itself.
    DescribeTint(fields, NeonColor, Color);
    CustomizationItemBase::Describe(fields);
    fields("NeonColor", NeonColor)("Power", Power);
}

}  // namespace tarnline::items
