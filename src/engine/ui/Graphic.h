#pragma once

#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/Element.h"

namespace engine {

/// Something to see in a rectangle: an image or a text.
class Graphic : public Element, public CanvasDrawable {
public:
    void Describe(Fields& fields) override;

    Color color;
    /// Multiplies `color` at the bottom, and less and less towards the top.
    Color bottomTint;
    /// Whether the whole rectangle catches touches, however transparent it is.
    bool raycastTarget = true;
};

}  // namespace engine
