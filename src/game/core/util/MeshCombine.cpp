#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/util/ExtensionMethods.h"

namespace tarnline {

/// Merges the meshes at and below its object into one of its own. They are taken as they stand in the world, so the
/// object belongs at the origin.
class MeshCombine : public Component {
    void Start() override {
        std::vector<engine::MeshPart> parts;
        const auto sources = GetComponentsInChildren<MeshRenderer>();
        for (const Handle<MeshRenderer>& source : sources) source->AppendParts(parts);
        combined = engine::CombineMeshes(parts);

        for (const Handle<MeshRenderer>& source : sources) source->gameObject->SetActive(false);
        const auto own = ExtensionMethods::AddComponentIfMissing<MeshRenderer>(gameObject);
        own->mesh = combined.get();
        own->SetSharedMaterials({});
        gameObject->SetActive(true);
    }

    std::unique_ptr<Mesh> combined;
};

CONTENT_TYPE(MeshCombine);

}  // namespace tarnline
