#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The fragments that one picture shades, by what shades them, from the counts of `Graphics::CountFragments`. Each is
/// in screens: 1 is as many fragments as the picture has pixels. On a software rasteriser the time of a frame follows
/// them.
struct FragmentTally {
    /// Opaque meshes, which hide what lies behind them where they are drawn first.
    double opaque = 0;
    /// The sky, drawn where nothing opaque is.
    double sky = 0;
    /// Meshes and flat triangles that blend in the world, and so are shaded also where they change nothing.
    double blended = 0;
    /// The flat triangles of the screen: interface and text.
    double screen = 0;

    static FragmentTally Of(const Bitmap& counts);
    double Total() const { return opaque + sky + blended + screen; }
};

/// The counts of `Graphics::CountFragments` as a picture to look at: black where nothing was shaded, then blue, green,
/// yellow, orange, red and magenta for one to six fragments at a pixel, and white for more.
Bitmap OverdrawPicture(const Bitmap& counts);

}  // namespace engine
