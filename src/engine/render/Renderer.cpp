/*
 * Resolves which material each slot is drawn with, and tests visibility against the cameras. Two
 * lists work in layers: a renderer's own copy comes first, then the assigned material, then the
 * default. Either list may be shorter than the slot count, and a missing or empty entry falls
 * through to the next layer.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

/// The list grows to hold the slot.
template <class T>
T& Place(std::vector<T>& list, int slot) {
    if (slot < 0) throw std::out_of_range("a material slot cannot be negative");
    // Growing can move the elements, so a reference from an earlier call on the same list may no
    // longer hold.
    if (slot >= std::ssize(list)) list.resize(slot + 1);
    return list[slot];
}

}  // namespace

void Renderer::Describe(Fields& fields) {
    fields("materials", materials)("sortingOrder", sortingOrder);
    fields.Shorthand("material", [this](const Data& data, const ReadContext& context) {
        SetSharedMaterial(Read<Handle<Material>>(data, context));
    });
}

Handle<Material> Renderer::SharedMaterial(int slot) const {
    // A negative slot turns into a huge index, which fails both size checks and leads to the
    // default.
    const auto index = static_cast<size_t>(slot);
    if (index < ownMaterials.size() && ownMaterials[index]) return ownMaterials[index].get();
    if (index < materials.size() && materials[index]) return materials[index];
    return DefaultMaterial(slot);
}

std::vector<Handle<Material>> Renderer::SharedMaterials() const {
    std::vector<Handle<Material>> list;
    list.reserve(static_cast<size_t>(SlotCount()));
    for (int slot = 0; slot < SlotCount(); ++slot) list.push_back(SharedMaterial(slot));
    return list;
}

void Renderer::SetSharedMaterial(Handle<Material> material, int slot) {
    std::unique_ptr<Material>& own = Place(ownMaterials, slot);
    // Handing a renderer its own copy back must stop here, since the reset below would destroy the
    // very material being assigned.
    if (own && own.get() == material.Get()) return;
    own.reset();
    Place(materials, slot) = material;
}

void Renderer::SetSharedMaterials(const std::vector<Handle<Material>>& list) {
    for (int slot = 0; slot < std::ssize(list); ++slot) SetSharedMaterial(list[slot], slot);
    // Entries past the end of the list are dropped along with their own copies, so those slots
    // return to their defaults.
    materials.resize(list.size());
    ownMaterials.resize(list.size());
}

Handle<Material> Renderer::OwnMaterial(int slot) {
    std::unique_ptr<Material>& own = Place(ownMaterials, slot);
    // The slot has no copy yet, so `SharedMaterial` yields the assigned or default material to
    // clone. It changes neither list, which keeps `own` valid.
    if (!own) own = SharedMaterial(slot)->Clone();
    return own.get();
}

bool Renderer::IsVisible() const {
    const Vec2 screen = Screen::Size();
    return IsActiveAndEnabled() && std::ranges::any_of(Service<RenderScene>().cameras, [&](const Camera* camera) {
               return camera->cullingMask.Contains(gameObject->layer) &&
                      Frustum(camera->ViewFor(screen.x / screen.y).worldToClip).Touches(WorldBounds());
           });
}

Handle<Material> FlatRenderer::DefaultMaterial(int) const {
    return &Service<RenderScene>().plainFlat;
}

}  // namespace engine
