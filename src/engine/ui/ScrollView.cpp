#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

// What is left after one frame: of the speed of a glide, of that speed past an end, and of the way back from there.
constexpr float glideKept = 0.96f;
constexpr float glideKeptPastEnd = 0.6f;
constexpr float overshootKept = 0.8f;
/// The weight of the newest frame in the speed of a drag.
constexpr float speedResponse = 0.4f;
constexpr float restingSpeed = 8;
constexpr float restingOvershoot = 0.25f;
/// However far the finger goes, the content is pulled no farther past its end.
constexpr float longestStretch = 200;

}  // namespace

CONTENT_TYPE(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal);
    fields.Check(static_cast<bool>(content), "needs its content");
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::Overshoot(float offset) const {
    const int axis = Axis();
    const Rect window = Rectangle().LocalRect();
    const float length = content->Size()[axis] * content->LocalScale()[axis];
    const float pivot = content->Pivot()[axis];
    const float lowEdge = content->LocalPosition()[axis] + (offset - Offset()) - length * pivot;
    const float spare = window.Size()[axis] - length;
    // Content that is shorter than the window rests where its pivot says.
    const float resting = window.min[axis] + spare * pivot;
    return lowEdge - (spare >= 0 ? resting : std::clamp(lowEdge, window.min[axis] + spare, window.min[axis]));
}

void ScrollView::BringIntoView(const RectTransform& child) {
    StopMovement();
    // Its place in the row is known only once the row is laid out, and a view that has been away may not have been.
    Layouts::Rebuild(*content);
    const Rect area = Interface::ScreenRect(child);
    const float low = std::min(Along(area.min), Along(area.max));
    const float high = std::max(Along(area.min), Along(area.max));
    const Rect window = Rectangle().LocalRect();
    const int axis = Axis();
    float shift = 0;
    if (high - low >= window.Size()[axis] || low < window.min[axis]) {
        shift = window.min[axis] - low;
    } else if (high > window.max[axis]) {
        shift = window.max[axis] - high;
    }
    const float wanted = Offset() + shift;
    SetOffset(wanted - Overshoot(wanted));
}

float ScrollView::Along(Vec2 screenPoint) const {
    return transform->InverseTransformPoint(Vec3(screenPoint, 0))[Axis()];
}

void ScrollView::BeginDrag(Vec2 screenPoint) {
    dragging = true;
    grabPoint = Along(screenPoint);
    grabOffset = Offset();
}

void ScrollView::Drag(Vec2 screenPoint) {
    const float wanted = grabOffset + Along(screenPoint) - grabPoint;
    const float overshoot = Overshoot(wanted);
    const float offset = wanted - overshoot + overshoot * longestStretch / (longestStretch + std::abs(overshoot));
    velocity = Lerp(velocity, (offset - Offset()) / Time::unscaledDelta, speedResponse);
    SetOffset(offset);
}

void ScrollView::LateUpdate() {
    if (dragging || !content || (velocity == 0 && content->Revision() == restingRevision)) return;
    // A hidden view is not laid out, so its ends are not known; nor are those of content that is yet to be laid out,
    // which may still have the size of none at all. Judged then, it would be carried to where an empty row rests, a
    // place that lies well within the ends of the row that it becomes.
    if (velocity == 0 && (IsHidden() || content->AwaitsArrange())) return;

    const float offset = Offset() + velocity * Time::unscaledDelta;
    const float overshoot = Overshoot(offset);
    const bool isPastEnd = std::abs(overshoot) > restingOvershoot;
    SetOffset(offset - overshoot * (isPastEnd ? 1 - overshootKept : 1));
    velocity *= isPastEnd ? glideKeptPastEnd : glideKept;
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    if (!isPastEnd) restingRevision = content->Revision();
}

bool ScrollView::IsHidden() {
    if (!hiddenBy || hiddenBy->alpha > 0) hiddenBy = CanvasGroup::Hiding(*transform);
    return static_cast<bool>(hiddenBy);
}

}  // namespace engine
