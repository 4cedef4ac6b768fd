/*
 * Each animation becomes one endless tween of a material's texture offset. The tweens are set up
 * once, in `Start`, and take their speed from the fields at that moment.
 */
#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace tarnline {

struct TextureAnimation {
    /// The renderer's slot.
    int MaterialID = 0;
    /// Times `scrollSpeed`, in textures a second.
    Vec2 movementVector;
    float scrollSpeed = 0;

    void Describe(Fields& fields) {
        fields("MaterialID", MaterialID)("movementVector", movementVector)("scrollSpeed", scrollSpeed);
    }
};

/// Scrolls the textures of up to two of its renderer's materials, without end.
class TextureTilingAnimator : public Component {
public:
    void Describe(Fields& fields) override { fields("_textureAnimations", _textureAnimations); }

private:
    static constexpr size_t mostAnimations = 2;

    void Start() override {
        for (size_t i = 0; i < std::min(_textureAnimations.size(), mostAnimations); ++i) Scroll(_textureAnimations[i]);
    }

    void Scroll(const TextureAnimation& animation) {
        const auto material = GetComponent<Renderer>()->OwnMaterial(animation.MaterialID);
        // The end lies one second's travel from the present offset, to match the tween's duration
        // of 1. A vector of (0, 2) at speed 0.5 goes from (0, 0) to (0, 1), and the incremental
        // loop carries on to (0, 2) where a plain restart would jump back.
        const Vec2 end = material->textureOffset + animation.movementVector * animation.scrollSpeed;
        tween::To(material, material->textureOffset, end, 1)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::forever, Loop::Incremental);
    }

    std::vector<TextureAnimation> _textureAnimations;
};

CONTENT_TYPE(TextureTilingAnimator);

}  // namespace tarnline
