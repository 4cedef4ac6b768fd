#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Settings for a whole tree of the interface. Nested groups multiply their alphas, and each can only forbid.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opaque and touchable, or neither.
    void SetShown(bool shown);

    /// The nearest group at or above `transform` whose alpha is 0.
    static Handle<CanvasGroup> Hiding(const Transform& transform);
    /// False when a group at or above `transform` is not interactable.
    static bool AllowsInteraction(const Transform& transform);

    /// At 0 the tree is neither drawn nor laid out, but may still catch touches.
    float alpha = 1;
    /// When false, the controls below catch touches and do nothing.
    bool interactable = true;
    /// When false, touches pass through the whole tree.
    bool blocksRaycasts = true;
};

}  // namespace engine
