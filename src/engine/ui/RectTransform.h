#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class Element;

/// A rectangle that hangs from anchors in its parent's. Anchors and pivot are fractions from the bottom left.
class RectTransform : public Transform {
public:
    void Describe(Fields& fields) override;

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return localPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The size less the span of the anchors: the size itself, when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return sizeDelta + AnchorSpan(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// Covers the parent's rectangle.
    void Stretch();

    /// The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Its layout has changed and is not yet done: until then its size is not to be trusted.
    bool AwaitsArrange() const;

private:
    friend class Element;

    Vec2 Origin() const override;
    void MoveUnder(Transform* newParent, Keep keep) override;
    void OnChildrenChanged() override { RequestArrange(); }
    /// Tells the layouts that depend on this rectangle.
    void Reshaped();
    void RequestArrange();
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
    Handle<Element> arranger;
};

}  // namespace engine
