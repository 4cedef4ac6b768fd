#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// A component of the interface. Its object is a rectangle.
class Element : public Component {
public:
    /// Throws when the object is no rectangle.
    RectTransform& Rectangle() const;

protected:
    /// From now on, a change of this rectangle or of its children leads to `Arrange`. One element of an object may.
    void BecomeArranger();
    /// Asks for an `Arrange` at the end of the frame, or of the first one in which this element is not hidden.
    void RequestArrange();

private:
    friend class Layouts;
    friend class RectTransform;

    /// Sizes this rectangle, and sizes and places its children.
    virtual void Arrange() {}

    mutable RectTransform* rectangle = nullptr;
    bool awaitsArrange = false;
};

/// Row by row from the top left.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies left of and below what is aligned.
inline Vec2 AlignmentFractions(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace engine
