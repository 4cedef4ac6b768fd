#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Something that draws flat triangles among the transparent things of the world.
class WorldFlat {
public:
    struct Placement {
        /// In the world. Empty bounds draw nothing.
        Bounds bounds;
        Layer layer;
        /// A higher order is drawn later. Within one order, the farther comes first.
        int order = 0;
    };

    WorldFlat() = default;
    WorldFlat(const WorldFlat&) = delete;
    WorldFlat& operator=(const WorldFlat&) = delete;
    virtual ~WorldFlat() { SetDrawn(false); }

    virtual Placement Place() = 0;
    /// Called for each camera that sees it, and only when a picture is wanted.
    virtual void Draw(FlatBatch& batch, const View& view) = 0;

protected:
    /// It starts undrawn.
    void SetDrawn(bool drawn);
};

/// Something that draws on the screen, over what the cameras show.
class ScreenFlat {
public:
    ScreenFlat() = default;
    ScreenFlat(const ScreenFlat&) = delete;
    ScreenFlat& operator=(const ScreenFlat&) = delete;
    virtual ~ScreenFlat() { SetDrawn(false); }

    /// A higher order is drawn later.
    virtual int DrawOrder() const { return 0; }
    /// Called only when a picture is wanted.
    virtual void Draw(FlatBatch& batch) = 0;

protected:
    /// It starts undrawn.
    void SetDrawn(bool drawn);
};

}  // namespace engine
