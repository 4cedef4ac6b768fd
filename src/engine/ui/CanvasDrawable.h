#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class FlatBatch;
struct FlatStyle;

/// What an object inherits from those above it while its canvas is drawn.
struct CanvasPen {
    /// Sets the style of the batch, with this pen's clip and greyness.
    void SetStyle(FlatStyle style) const;

    FlatBatch& batch;
    /// Applied after an object's own `LocalToWorld`: it shrinks a pressed button, and turns a canvas to the camera.
    Mat4 adjustment{1};
    /// To multiply colours by. It holds the groups' alpha.
    Color tint = Color::white;
    /// Inside a disabled button.
    bool grey = false;
    /// In pixels.
    std::optional<Rect> clip = std::nullopt;
};

/// A component with this base is drawn with its canvas, in sibling order, while it is enabled.
class CanvasDrawable {
public:
    virtual void DrawOnCanvas(const CanvasPen& pen) = 0;

protected:
    ~CanvasDrawable() = default;
};

}  // namespace engine
