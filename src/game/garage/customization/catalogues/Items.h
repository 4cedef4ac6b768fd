#pragma once

#include "game/garage/customization/catalogues/CustomizationItemBase.h"

/// The kinds of item.
namespace tarnline::items {

struct MaterialProp {
    void Describe(Fields& fields);
    /// Colours a material and returns it: for `PAINT` the body of the newest car, which may be missing, and otherwise
    /// `Material`.
    Handle<engine::Material> GetMaterial(CustomizationType type);

    Handle<engine::Material> Material;
    Color Color1;
    /// A paint's second tone.
    Color Color2;
    float Metallic = 0;
    float Smoothness = 0;
};

/// A paint, a rim colour, a window tint or a caliper colour.
class Colors : public CustomizationItemBase {
public:
    void Describe(Fields& fields) override;
    Handle<Material> GetMaterial() { return MaterialProp.GetMaterial(CustomizationType); }

    items::MaterialProp MaterialProp;
};

struct TextureSettings {
    void Describe(Fields& fields);

    /// Empty for the bare body.
    Handle<engine::Texture> Texture;
};

/// A decal.
class Texture : public CustomizationItemBase {
public:
    void Describe(Fields& fields) override;
    /// Lays the decal on the material, if there is one, and returns that.
    Handle<Material> GetTexture(Handle<Material> material) const;

    TextureSettings Settings;
};

class Wheel : public CustomizationItemBase {
public:
    void Describe(Fields& fields) override;

    Handle<GameObject> WheelObject;
};

class Spoiler : public CustomizationItemBase {
public:
    void Describe(Fields& fields) override;

    Handle<GameObject> SpoilerObject;
};

class Neon : public CustomizationItemBase {
public:
    void Describe(Fields& fields) override;

    /// Off at an alpha of 0.
    engine::Color NeonColor;
    /// A strength for a glow that is drawn by power; the neon's look needs only its colour.
    float Power = 10;
};

}  // namespace tarnline::items
