#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace engine::gl {

/// Turns a draw list into GL calls.
class Painter {
public:
    explicit Painter(bool isSoftware) : uploads(!isSoftware), flushesAhead(isSoftware) {}

    bool Prepare(const DrawList& list) { return uploads.Prepare(list.Flats()); }
    size_t TextureBytes() const { return uploads.TextureBytes(); }

    /// Fills the framebuffer that is bound.
    void Paint(const DrawList& list);
    /// Fills the framebuffer that is bound with the number of fragments shaded at each pixel, in place of colours: red
    /// counts what is opaque, green the sky, blue what blends in the world, and alpha the screen's flat triangles.
    void Count(const DrawList& list);

private:
    void PaintPass(const DrawList& list, const DrawList::Pass& pass);
    void PaintScreen(const DrawList& list);
    void PaintMesh(const DrawList::Command& command);
    void PaintSky(const Mesh& dome);
    void PaintRun(const FlatBatch::Run& run, bool inWorld = true);
    void PaintCovers(const FlatBatch::Run& covers, const Mat4& toClip);
    void PaintStill(const DrawList& list);
    void PaintPatches(const FlatBatch::Run& patches, bool blended);
    /// Lets the rasteriser start on what has been handed over so far.
    void Flush();

    void SetStage(const View& newView, const Lighting& newLighting);
    void Clear(std::optional<Color> color, bool depth) const;
    void SetBlending(bool blended) const;
    const Program& Use(const Variant& wanted);
    void Tell(const Program& program) const;
    Variant::Fog FogVariant() const;

    Programs programs;
    Uploads uploads;
    View view;
    Lighting lighting;
    /// The program that is in use, and has been told of the view and the lighting.
    const Program* current = nullptr;
    bool counting = false;
    /// A software rasteriser shades nothing until it is flushed, and then on threads of its own: flushed as a picture
    /// is handed over, it shades the first meshes while the next are handed over. On a GPU that draws in tiles, a flush
    /// in the middle of a picture would store the tiles and load them again.
    bool flushesAhead;
    /// Triangles of meshes handed over since the last flush.
    uint32_t handedOver = 0;
    /// Whether this picture lays the kept still part of the screen under the rest.
    bool keepsStill = false;
    /// The channel that what is drawn next counts in.
    Vec4 tally;

    /// The still pieces of the screen, drawn once over nothing and kept while they stay the same.
    struct Still {
        FramebufferName framebuffer;
        TextureName color;
        RenderbufferName depth;
        IVec2 size{0};
        /// Of what it holds, as `FlatBatch::StillKey` names it.
        uint64_t key = 0;
    } still;
};

}  // namespace engine::gl
