/*
 * Arranges the children of a group in lines or grids. Arrange gathers the members afresh, and the
 * subclass then sizes them, fits the group around the content and places them, in that order,
 * since alignment depends on the group's final size. Positions are relative to the group's top
 * left corner with y pointing up, so everything inside has a negative y.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

constexpr Vec2 topLeftAnchor{0, 1};
/// Rows run to the right and columns downwards.
constexpr Vec2 readingDirection{1, -1};

// Seven members in rows of three give (7 + 2) / 3 = 3 rows. The divisor must be above 0.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

CONTENT_TYPE(HorizontalLayoutGroup);
CONTENT_TYPE(VerticalLayoutGroup);
CONTENT_TYPE(GridLayoutGroup);
CONTENT_TYPE(IgnoreLayout);

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding)("align", align)("fitWidth", fitWidth)("fitHeight", fitHeight);
}

void LayoutGroup::Arrange() {
    members.clear();
    for (Transform* child : transform->Children()) {
        auto* member = dynamic_cast<RectTransform*>(child);
        if (member && member->gameObject->IsActiveSelf() && !member->GetComponent<IgnoreLayout>()) {
            members.push_back(member);
        }
    }
    ArrangeMembers();
}

// A rectangle of 200 by 100 with a padding of 10, 5, 20, 15 gives an interior from (10, -95) to
// (180, -15).
Rect LayoutGroup::Interior() const {
    const Vec2 size = Rectangle().Size();
    return {{padding.x, padding.y - size.y}, {size.x - padding.z, -padding.w}};
}

void LayoutGroup::FitAround(Vec2 content) {
    if (!fitWidth && !fitHeight) return;
    const Vec2 size = Rectangle().Size();
    Rectangle().SetSize({fitWidth ? content.x + padding.x + padding.z : size.x,
                         fitHeight ? content.y + padding.y + padding.w : size.y});
}

// The room left over is shared out by the alignment, and size.y then lifts the result from the
// bottom corner to the top one. Content larger than the interior makes that room negative and
// sticks out.
Vec2 LayoutGroup::AlignedCorner(Vec2 size) const {
    const Rect interior = Interior();
    return interior.min + (interior.Size() - size) * AlignmentFractions(align) + Vec2(0, size.y);
}

// With both anchors on one point, the size delta is the size itself, and a later change of the
// group's size leaves the child's alone.
void LayoutGroup::Resize(RectTransform& child, Vec2 size) {
    child.SetAnchors(topLeftAnchor, topLeftAnchor);
    child.SetSizeDelta(size);
}

// The anchored position is that of the pivot. A child of 100 by 40 with a centred pivot therefore
// goes 50 to the right of and 20 below its top left.
void LayoutGroup::Place(RectTransform& child, Vec2 topLeft) {
    child.SetAnchoredPosition(topLeft + child.Size() * (child.Pivot() - topLeftAnchor));
}

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("expand", expand)("stretch", stretch);
}

void LineLayoutGroup::ArrangeMembers() {
    if (members.empty()) return FitAround({});
    const int across = 1 - axis;
    const float count = static_cast<float>(members.size());
    const float gaps = spacing * (count - 1);
    const Vec2 room = Interior().Size();
    const auto sizeOf = [&](const RectTransform& member) {
        Vec2 size = member.Size();
        // With a room of 320, three members and a spacing of 10, each gets (320 - 20) / 3 = 100.
        if (expand) size[axis] = (room[axis] - gaps) / count;
        if (stretch) size[across] = room[across];
        return size;
    };

    Vec2 content;
    content[axis] = gaps;
    for (RectTransform* member : members) {
        const Vec2 size = sizeOf(*member);
        Resize(*member, size);
        content[axis] += size[axis];
        content[across] = std::max(content[across], size[across]);
    }
    FitAround(content);

    // Along the axis the line is aligned as a whole, while across it each member is aligned by its
    // own size.
    float cursor = AlignedCorner(content)[axis];
    for (RectTransform* member : members) {
        const Vec2 size = member->Size();
        Vec2 corner = AlignedCorner(size);
        corner[axis] = cursor;
        Place(*member, corner);
        cursor += (size[axis] + spacing) * readingDirection[axis];
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns)("rows", rows);
    fields.Check(cellSize.x > 0 && cellSize.y > 0, "cellSize must be above 0");
    fields.Check(columns <= 0 || rows <= 0, "give columns or rows, not both");
}

int GridLayoutGroup::ColumnCount() const {
    const int count = static_cast<int>(members.size());
    if (rows > 0) return DivideRoundingUp(count, rows);
    constexpr float tolerance = 1e-3f;
    // Each cell but the last is followed by a gap, so one spacing is added to the room: (320 + 10)
    // / (100 + 10) = 3 columns. The tolerance keeps a rounding error just below a whole number
    // from costing a column.
    const int fitting = SaturatingCast((Interior().Size().x + spacing.x) / (cellSize.x + spacing.x) + tolerance);
    // At least one column remains in a room narrower than a cell, and there are no more columns
    // than members.
    return std::clamp(columns > 0 ? columns : fitting, 1, count);
}

void GridLayoutGroup::ArrangeMembers() {
    // Returning here also keeps ColumnCount from clamping between 1 and a count of 0.
    if (members.empty()) return FitAround({});
    const int columnCount = ColumnCount();
    const int rowCount = DivideRoundingUp(static_cast<int>(members.size()), columnCount);
    const Vec2 pitch = cellSize + spacing;
    const Vec2 content = pitch * Vec2(columnCount, rowCount) - spacing;
    FitAround(content);

    const Vec2 corner = AlignedCorner(content);
    for (int index = 0; RectTransform * member : members) {
        const IVec2 cell(index % columnCount, index / columnCount);
        Resize(*member, cellSize);
        Place(*member, corner + Vec2(cell) * pitch * readingDirection);
        ++index;
    }
}

}  // namespace engine
