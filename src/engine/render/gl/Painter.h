#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace engine::gl {

/// Turns a draw list into GL calls.
class Painter {
public:
    explicit Painter(bool isSoftware) : uploads(!isSoftware) {}

    bool Prepare(const DrawList& list) { return uploads.Prepare(list.Flats()); }
    size_t TextureBytes() const { return uploads.TextureBytes(); }

    /// Fills the framebuffer that is bound.
    void Paint(const DrawList& list);

private:
    void PaintPass(const DrawList& list, const DrawList::Pass& pass);
    void PaintScreen(const DrawList& list);
    void PaintMesh(const DrawList::Command& command);
    void PaintSky(const Mesh& dome);
    void PaintRun(const FlatBatch::Run& run);

    void SetStage(const View& newView, const Lighting& newLighting);
    const Program& Use(const Variant& variant);
    Variant::Fog FogVariant() const;

    Programs programs;
    Uploads uploads;
    View view;
    Lighting lighting;
    /// The program that is in use, and has been told of the view and the lighting.
    const Program* current = nullptr;
};

}  // namespace engine::gl
