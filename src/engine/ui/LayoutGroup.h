#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace engine {

/// Places its active children, and anchors them to its top left. It follows every change by the end of the frame;
/// `Interface::RebuildLayout` does so at once. While it is disabled, the children stay where they are.
class LayoutGroup : public Element {
public:
    void Describe(Fields& fields) override;

protected:
    /// The rectangle less the padding, with the origin at the rectangle's top left.
    Rect Interior() const;
    /// Makes the axes that are fitted as long as `content` needs.
    void FitAround(Vec2 content);
    /// Where the top left of something of that size lies, once it is aligned in the interior.
    Vec2 AlignedCorner(Vec2 size) const;
    /// Also anchors the child, so it comes before `Place`.
    static void Resize(RectTransform& child, Vec2 size);
    static void Place(RectTransform& child, Vec2 topLeft);

    std::vector<RectTransform*> members;

private:
    void OnEnable() override { BecomeArranger(); }
    void Arrange() final;
    virtual void ArrangeMembers() = 0;

    /// Left, bottom, right, top.
    Vec4 padding;
    Align align = Align::Center;
    bool fitWidth = false;
    bool fitHeight = false;
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayoutGroup(int axis) : axis(axis) {}

private:
    void ArrangeMembers() override;

    int axis;
    float spacing = 0;
    /// The children share the length equally.
    bool expand = false;
    /// The children fill the breadth.
    bool stretch = false;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Cells of one size, row by row. With neither count given, as many columns as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void ArrangeMembers() override;
    int ColumnCount() const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;
    int rows = 0;
};

/// The layout group of the parent passes this object by.
class IgnoreLayout : public Component {};

}  // namespace engine
