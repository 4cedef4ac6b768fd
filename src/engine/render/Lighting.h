#pragma once

#include "engine/render/RenderSettings.h"

namespace engine {

/// The sun and the render settings, as the shaders want them.
struct Lighting {
    /// From the running engine's scene.
    static Lighting Current();

    Vec3 towardsSun = worldUp;
    Vec3 sun;
    Vec3 ambientSky;
    Vec3 ambientEquator;
    Vec3 ambientGround;

    /// What the sky shows and glossy things reflect.
    Vec3 zenith;
    Vec3 horizon;
    bool hasSky = false;

    Vec3 fogColor;
    /// At depth d, the share of a colour that the fog leaves is clamp(x + y d) exp(-z d - (w d)^2), in every mode.
    Vec4 fogCurve{1, 0, 0, 0};
    /// Beyond this depth there is only fog to see.
    float fogLimit = infinity;
};

}  // namespace engine
