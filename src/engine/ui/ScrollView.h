#pragma once

#include "engine/ui/RectMask.h"

namespace engine {

class CanvasGroup;

/// A window onto a larger child, which a drag anywhere inside moves. The game may move `content` too: whatever lies
/// past an end springs back.
class ScrollView : public RectMask {
public:
    void Describe(Fields& fields) override;

    /// Ends the glide that follows a drag.
    void StopMovement() { velocity = 0; }
    /// Scrolls at once, by as little as brings the whole of `child`, a rectangle within the content, into the window;
    /// by what fits, from its start, when it is the longer; never past an end.
    void BringIntoView(const RectTransform& child);
    /// 0 for a view that scrolls sideways, 1 for one that scrolls up and down.
    int Axis() const { return horizontal ? 0 : 1; }

    Handle<RectTransform> content;
    bool horizontal = false;

private:
    friend class Touches;

    void OnDisable() override;
    void LateUpdate() override;

    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag() { dragging = false; }

    bool IsHidden();
    /// Where a point of the screen lies on the axis of scrolling.
    float Along(Vec2 screenPoint) const;
    float Offset() const { return content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);
    /// How far `offset` lies past the nearer end, with its sign.
    float Overshoot(float offset) const;

    /// In units a second.
    float velocity = 0;
    float grabPoint = 0;
    float grabOffset = 0;
    bool dragging = false;
    /// The content's revision when it was last found at rest.
    uint32_t restingRevision = 0;
    Handle<CanvasGroup> hiddenBy;
};

}  // namespace engine
