#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class Fill { None, Horizontal, Vertical, Radial };

/// A sprite, sliced if it has a border. Without one, a plain rectangle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Handle<Sprite> sprite;
    /// Fits an unsliced sprite into the rectangle without stretching it.
    bool keepAspect = false;
    /// Scales the corners of a sliced sprite.
    float borderScale = 1;

    Fill fill = Fill::None;
    /// The share that shows, clamped to 0..1 when drawn. It grows rightwards, upwards or clockwise.
    float fillAmount = 1;
    bool fillReversed = false;
    /// Where a radial fill begins, in degrees clockwise from the top.
    float fillOrigin = 0;

private:
    void DrawOnCanvas(const CanvasPen& pen) override;
};

/// A dark rim around the image of its object, while it is enabled.
class Outline final : public Component {
public:
    void Describe(Fields& fields) override;

    Color color = Color::black;
    float width = 3;
};

}  // namespace engine
