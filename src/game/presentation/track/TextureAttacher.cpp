/*
 * Compares the renderer's visibility with that of the last check, and sets the materials' queues
 * just on the change from hidden to seen.
 */
#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace tarnline {

/// Sorts materials among the blended ones, each time that its renderer comes into view.
class TextureAttacher : public Component {
public:
    void Describe(Fields& fields) override { fields("_material", _material)("_materials", _materials); }

private:
    void Awake() override { renderer = GetComponent<Renderer>(); }

    void LateUpdate() override {
        // The exchange stores the new state even when the next line returns, so going out of view
        // readies the next entry.
        const bool wasVisible = std::exchange(visible, renderer->IsVisible());
        if (wasVisible || !visible) return;
        if (_material) _material->renderQueue = Material::transparentQueue;
        for (const auto& material : _materials) material->renderQueue = Material::transparentQueue;
    }

    Handle<Material> _material;
    std::vector<Handle<Material>> _materials;

    Handle<Renderer> renderer;
    // Starting as false makes a renderer that is in view from the outset count as coming into
    // view.
    bool visible = false;
};

CONTENT_TYPE(TextureAttacher);

}  // namespace tarnline
