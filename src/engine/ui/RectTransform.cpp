/*
 * Works out a rectangle's size and origin from its parent's rectangle, and passes changes on to
 * the layouts that depend on them. Size and origin are computed on demand, so a change in the
 * parent needs no copying down. Setters do nothing if the value stays the same; otherwise a move
 * only touches the transform, while a change of shape also asks for layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Service.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const AnchorPreset anchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}},     {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

const AnchorPreset& FindPreset(const Data& data) {
    std::vector<std::string_view> names;
    for (const AnchorPreset& preset : anchorPresets) {
        if (preset.name == data.Text()) return preset;
        names.push_back(preset.name);
    }
    data.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace

CONTENT_TYPE(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields.Shorthand("anchor", [this](const Data& data, const ReadContext&) {
        const AnchorPreset& preset = FindPreset(data);
        anchorMin = preset.min;
        anchorMax = preset.max;
        // The pivot goes to the middle of the anchors: "top-left" gives (0, 1) and "stretch-top"
        // gives (0.5, 1).
        pivot = (preset.min + preset.max) * 0.5f;
    });
    fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("size", sizeDelta);
    Transform::Describe(fields);
    fields.Shorthand("margin", [this](const Data& data, const ReadContext& context) {
        const auto margin = Read<Vec4>(data, context);
        const Vec2 low(margin.x, margin.y);
        for (int axis = 0; axis < 2; ++axis) {
            // A margin has no meaning on an axis whose anchors coincide, so that axis keeps its
            // size and position.
            if (anchorMin[axis] == anchorMax[axis]) continue;
            // Margins of 10 on the left and 20 on the right give a size delta of -30 and, with a
            // centred pivot, a position of 10 - 15 = -5.
            sizeDelta[axis] = -(low[axis] + margin[axis + 2]);
            localPosition[axis] = low[axis] + sizeDelta[axis] * pivot[axis];
        }
    });
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    localPosition = Vec3(position, localPosition.z);
    Touch();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Reshaped();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Reshaped();
}

void RectTransform::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) Reshaped();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetSizeDelta({});
    SetAnchoredPosition({});
}

// A size of 100 by 40 with the pivot at (0.5, 0) spans (-50, 0) to (50, 40).
Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(RawParent());
    return parentRect ? parentRect->LocalRect() : Rect{};
}

// Anchors at 0.25 and 0.75 in a parent 400 wide span 200. Coinciding anchors skip the climb
// through the sizes of the parents.
Vec2 RectTransform::AnchorSpan() const {
    return anchorMin == anchorMax ? Vec2(0) : ParentRect().Size() * (anchorMax - anchorMin);
}

Vec2 RectTransform::Origin() const {
    const Rect area = ParentRect();
    return area.min + area.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::MoveUnder(Transform* newParent, Keep keep) {
    // The size is taken before the move, because the span of the anchors depends on the parent.
    // Without WorldPose the size delta is kept instead, and a stretched rectangle takes its size
    // from the new parent.
    const Vec2 size = Size();
    Transform::MoveUnder(newParent, keep);
    if (keep == Keep::WorldPose) SetSize(size);
    Reshaped();
    Service<Layouts>().ReviewHidden();
}

void RectTransform::Reshaped() {
    Touch();
    RequestArrange();
    // The parent's group may have placed this rectangle by its old size.
    if (auto* parentRect = dynamic_cast<RectTransform*>(RawParent())) parentRect->RequestArrange();
    for (Transform* child : Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        // Only children with separate anchors take their size from this rectangle, so the descent
        // stops at the others.
        if (childRect && childRect->anchorMin != childRect->anchorMax) childRect->Reshaped();
    }
}

bool RectTransform::AwaitsArrange() const {
    return arranger && arranger->awaitsArrange;
}

void RectTransform::RequestArrange() {
    if (arranger) arranger->RequestArrange();
}

}  // namespace engine
