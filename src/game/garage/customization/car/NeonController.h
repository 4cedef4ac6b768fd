#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CustomizationApplier;

/// The glow under the car, which takes the place of its shadow.
class NeonController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the equipped colour.
    void Initialize();
    /// Shows the previewed colour. The catalogue knows which it is, so the index goes unread.
    void UpdateNeon(int index);
    /// The car that it belongs to. Nothing in the game asks.
    Handle<tarnline::CustomizationApplier> CustomizationApplier();
    Handle<tarnline::CustomizationApplier> _customizationApplier;

private:
    void OnEnable() override;
    void Show(Color color);

    std::vector<Handle<SpriteRenderer>> neonSpriteRenderers;
    Handle<GameObject> shadowObject;
};

}  // namespace tarnline
