#pragma once

#include "engine/render/FlatSource.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that the cameras see while it is enabled. It has one material for each of its slots.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    virtual Bounds WorldBounds() const = 0;
    virtual int SlotCount() const { return 1; }

    /// What the slot is drawn with. Changing it changes all that share it.
    Handle<Material> SharedMaterial(int slot = 0) const;
    std::vector<Handle<Material>> SharedMaterials() const;
    /// An empty handle brings the slot's default back.
    void SetSharedMaterial(Handle<Material> material, int slot = 0);
    void SetSharedMaterials(const std::vector<Handle<Material>>& list);

    /// A copy of the slot's material for this renderer alone, made on first use. `Instantiate` does not carry it over.
    Handle<Material> OwnMaterial(int slot = 0);

    /// Whether it is enabled, and inside some camera's view. It does not depend on a picture being drawn.
    bool IsVisible() const;

    /// Among transparent things, a higher order is drawn later.
    int sortingOrder = 0;

protected:
    /// Never empty.
    virtual Handle<Material> DefaultMaterial(int slot) const = 0;

private:
    std::vector<Handle<Material>> materials;
    std::vector<std::unique_ptr<Material>> ownMaterials;
};

/// A renderer of flat triangles: implement `WorldBounds` and `Draw`. Its default material is unlit, white and blended.
class FlatRenderer : public Renderer, public WorldFlat {
protected:
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }
    Handle<Material> DefaultMaterial(int slot) const override;

private:
    Placement Place() override { return {WorldBounds(), gameObject->layer, sortingOrder}; }
};

}  // namespace engine
