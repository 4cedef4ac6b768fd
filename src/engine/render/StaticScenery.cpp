/*
 * Sorts the enabled meshes below the object by square of ground, layer and sorting order, then
 * combines each group into one mesh under a new child object.
 */
#include "engine/render/StaticScenery.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The key of one chunk. Meshes that differ in layer or sorting order get separate chunks, since a
// renderer has one of each.
struct Cell {
    int x;
    int z;
    uint8_t layer;
    int sortingOrder;

    auto operator<=>(const Cell&) const = default;
};

}  // namespace

CONTENT_TYPE(StaticScenery);

void StaticScenery::Describe(Fields& fields) {
    fields("chunkSize", chunkSize);
    fields.Check(chunkSize > 0, "chunkSize must be above 0");
}

void StaticScenery::Start() {
    const Mat4 worldToLocal = glm::inverse(transform->LocalToWorld());
    std::map<Cell, std::vector<MeshPart>> cells;
    for (const Handle<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!renderer->IsEnabled() || bounds.IsEmpty()) continue;
        // Rounding centres cell 0 on the object: with a chunkSize of 80 it reaches from -40 to 40,
        // and an offset of 100 gives 1.25, so cell 1.
        const Vec3 place = glm::round((bounds.Center() - transform->Position()) / chunkSize);
        const Cell cell{SaturatingCast(place.x), SaturatingCast(place.z), renderer->gameObject->layer.index,
                        renderer->sortingOrder};
        renderer->AppendParts(cells[cell], worldToLocal);
        // The chunk draws this mesh from now on; left enabled, it would be drawn twice.
        renderer->SetEnabled(false);
    }

    for (const auto& [cell, parts] : cells) {
        const Handle<GameObject> chunk = GameObject::Create("Chunk", transform);
        chunk->layer = {cell.layer};
        const Handle<MeshRenderer> renderer = chunk->AddComponent<MeshRenderer>();
        renderer->mesh = chunks.emplace_back(CombineMeshes(parts)).get();
        renderer->sortingOrder = cell.sortingOrder;
    }
}

}  // namespace engine
