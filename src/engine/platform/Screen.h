#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Service.h"

namespace engine {

/// The surface that the game is shown on. It has a size whether or not anything is drawn.
class Screen {
public:
    static constexpr IVec2 defaultSize{540, 1170};

    /// In pixels, and never less than one each way. It changes only between frames.
    static IVec2 Size() { return Service<Screen>().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    /// For the window, and for whatever stands in for it.
    static void SetSize(IVec2 size) { Service<Screen>().size = glm::max(size, IVec2(1)); }

private:
    IVec2 size = defaultSize;
};

}  // namespace engine
