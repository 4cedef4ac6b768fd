#pragma once

#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

/// Draws with OpenGL ES 3.0. Its context must be current for as long as it lives, with a depth buffer and without
/// multisampling of its own. It may outlive an engine, and serve the next.
///
///     list.Build(Screen::Size());
///     graphics.Submit(list);
class Graphics {
public:
    static constexpr int samplesForStills = 4;

    Graphics();
    ~Graphics();

    /// False while an atlas that the list needs is still being decoded, which `Submit` would wait for.
    bool Prepare(const DrawList& list);
    /// Draws to the window, multisampled as the quality settings say, unless the rasteriser is software.
    void Submit(const DrawList& list);
    /// Waits until the picture is complete, for those who time it.
    void Finish();

    /// Draws off screen, and reads the picture back.
    Bitmap Capture(const DrawList& list, int samples = samplesForStills);
    /// Draws off screen counting the fragments that are shaded, and reads the counts back (see `FragmentTally`).
    Bitmap CountFragments(const DrawList& list);

    bool IsSoftware() const;
    /// What the textures take on the graphics side, mip levels included, and the kept part of the screen apart.
    size_t TextureBytes() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace engine
