#include "engine/render/gl/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

/// Of meshes, between two flushes of a software rasteriser: few enough that its threads start early, and enough that a
/// flush costs little beside them. Each flush costs the calling thread the handing over of its bins, and the threads a
/// waking and a meeting at the end, whatever they shade.
constexpr uint32_t trianglesPerFlush = 4000;

/// The screen's share of the depth range, the nearest; the world's cameras have the rest. The screen then lies in
/// front of all that the world draws, and needs no depth cleared for it: on a software rasteriser a clear costs
/// something at every pixel of the picture.
constexpr float screenDepths = 1.0f / 64;

/// One fragment in an 8-bit channel, for each kind of drawing that is counted.
constexpr float oneFragment = 1.0f / 255;
constexpr Vec4 countsOpaque(oneFragment, 0, 0, 0);
constexpr Vec4 countsSky(0, oneFragment, 0, 0);
constexpr Vec4 countsBlended(0, 0, oneFragment, 0);
constexpr Vec4 countsScreen(0, 0, 0, oneFragment);

/// The inverse transpose but for its length, which also exists under a scale of 0.
glm::mat3 NormalMatrix(const glm::mat3& m, bool mirrored) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return mirrored ? -cofactors : cofactors;
}

/// Pixels from the bottom left, with z as it is.
Mat4 ScreenToClip(const DrawList& list) {
    return glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), {2.0f / Vec2(list.Size()), 1});
}

/// Each layer of the screen is nearer than those before it.
View ScreenView(const DrawList& list) {
    const float layerStep = 2.0f / static_cast<float>(list.Flats().ScreenLayers() + 1);
    View screen;
    screen.worldToClip =
        glm::translate(Mat4(1), {0, 0, 1 - layerStep}) * glm::scale(Mat4(1), {1, 1, -layerStep}) * ScreenToClip(list);
    return screen;
}

void DrawSlot(const Mesh& mesh, size_t slot) {
    Triangles::Draw(mesh.Submeshes()[slot].firstIndex, mesh.Submeshes()[slot].indexCount);
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    uploads.BeginPicture(list.Flats());
    handedOver = 0;
    glBlendFunc(GL_ONE, counting ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -2);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    const uint64_t stillKey = list.Flats().StillKey();
    // Kept pixel for pixel, the still part would lose the smooth edges of a picture with many samples to a pixel.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    keepsStill = samples <= 1 && stillKey != 0;
    if (keepsStill && (still.key != stillKey || still.size != list.Size())) PaintStill(list);
    glViewport(0, 0, list.Size().x, list.Size().y);

    // What the first camera leaves uncleared starts black and far. One that clears its colour clears its depth too.
    const DrawList::Pass* first = list.Passes().empty() ? nullptr : &list.Passes().front();
    if (!first || !first->clearColor) Clear(Color::black, !first || !first->clearsDepth);
    for (const DrawList::Pass& pass : list.Passes()) PaintPass(list, pass);
    // Not flushed apart: handing the screen's few triangles over takes less time than a flush costs, so they go with
    // the world's last meshes.
    PaintScreen(list);
    uploads.EndPicture();
}

void Painter::Count(const DrawList& list) {
    counting = true;
    Paint(list);
    counting = false;
    current = nullptr;
}

void Painter::PaintPass(const DrawList& list, const DrawList::Pass& pass) {
    SetStage(pass.view, list.Light());
    glDepthRangef(screenDepths, 1);
    Clear(pass.clearColor, pass.clearsDepth);
    glEnable(GL_DEPTH_TEST);
    // Nearer than anything in the world: nothing under the interface's opaque panels is shaded.
    PaintCovers(list.Flats().Covers(),
                glm::translate(Mat4(1), {0, 0, -1}) * glm::scale(Mat4(1), {1, 1, 0}) * ScreenToClip(list));
    for (const DrawList::Command& command : list.Commands(pass)) {
        switch (command.kind) {
            case DrawList::Command::Kind::Mesh: PaintMesh(command); break;
            case DrawList::Command::Kind::Sky: PaintSky(*command.mesh); break;
            case DrawList::Command::Kind::Flat:
                tally = countsBlended;
                PaintRun(list.Flats().Runs()[command.index]);
                break;
        }
    }
}

// Each layer of the screen is nearer than those before it, and than all of the world; a cover hides the layers beneath
// its own. None of the screen's triangles writes its depth. The still pieces come first, as kept or else as they are,
// and what moves lies over them. While they are kept, their covers have nothing left to hide: only those of what moves
// are drawn.
void Painter::PaintScreen(const DrawList& list) {
    const View screen = ScreenView(list);
    SetStage(screen, {});
    glDepthRangef(0, screenDepths);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    const FlatBatch& flats = list.Flats();
    tally = countsScreen;
    if (keepsStill && still.key == flats.StillKey() && still.size == list.Size()) {
        // Beneath all the rest, so that no depth need be tested; the covers of what moves hide only what moves.
        glDisable(GL_DEPTH_TEST);
        PaintPatches(flats.StillPatches(), true);
        PaintPatches(flats.OpaquePatches(), false);
        glEnable(GL_DEPTH_TEST);
        // Shown, though not drawn: they are not to be let go as idle.
        for (const FlatBatch::Run& run : list.StillRuns()) {
            if (run.texture) uploads.Touch(*run.texture);
        }
        PaintCovers(flats.MovingCovers(), screen.worldToClip);
    } else {
        PaintCovers(flats.Covers(), screen.worldToClip);
        for (const FlatBatch::Run& run : list.StillRuns()) PaintRun(run, false);
    }
    tally = countsScreen;
    for (const FlatBatch::Run& run : list.ScreenRuns()) PaintRun(run, false);
}

// Into a picture of their own, over nothing, with their own covers; in their colours also while fragments are counted,
// so that the count is of a picture that keeps them.
void Painter::PaintStill(const DrawList& list) {
    const bool wasCounting = std::exchange(counting, false);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
    const IVec2 size = list.Size();
    if (still.size != size) {
        glBindTexture(GL_TEXTURE_2D, still.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        }
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, still.color, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, still.depth);
        // The still pieces need only tell their layers apart, far fewer than its steps.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, still.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(fmt::format("the graphics driver cannot draw at {}x{}", size.x, size.y));
        }
        still.size = size;
    }
    glViewport(0, 0, size.x, size.y);
    // The screen's share of the range, left from the last picture, would give its layers only a sixty-fourth of the
    // steps of a 16-bit depth.
    glDepthRangef(0, 1);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const View screen = ScreenView(list);
    SetStage(screen, {});
    glEnable(GL_DEPTH_TEST);
    PaintCovers(list.Flats().StillCovers(), screen.worldToClip);
    for (const FlatBatch::Run& run : list.StillRuns()) PaintRun(run, false);
    still.key = list.Flats().StillKey();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
    counting = wasCounting;
    current = nullptr;
    glBlendFunc(GL_ONE, counting ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Pixel for pixel, at the screen's lowest layer.
void Painter::PaintPatches(const FlatBatch::Run& patches, bool blended) {
    if (patches.indexCount == 0) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, still.color);
    Use({.family = Variant::Family::Patch, .textured = true});
    SetBlending(true);
    Switch(GL_BLEND, blended || counting);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    uploads.BindFlats();
    Triangles::Draw(patches.firstIndex, patches.indexCount);
}

void Painter::PaintCovers(const FlatBatch::Run& covers, const Mat4& toClip) {
    if (covers.indexCount == 0) return;
    const Program& program = programs.For({.family = Variant::Family::Cover});
    program.Use();
    program.Set(Uniform::worldToClip, toClip);
    current = nullptr;
    SetBlending(false);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    uploads.BindFlats();
    Triangles::Draw(covers.firstIndex, covers.indexCount);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::PaintMesh(const DrawList::Command& command) {
    const Material& material = *command.material;
    const bool additive = material.blend == BlendMode::Additive;
    const bool blended = material.blend != BlendMode::Opaque;
    const bool glossy = material.shader == Shader::Glossy || material.shader == Shader::Paint;
    const bool mirrored = glm::determinant(glm::mat3(*command.matrix)) < 0;
    tally = blended ? countsBlended : countsOpaque;

    const Program& program = Use({.fog = material.fogged ? FogVariant() : Variant::Fog::None,
                                  .textured = material.texture != nullptr,
                                  .lit = glossy || material.shader == Shader::Matte,
                                  .glossy = glossy,
                                  .paint = material.shader == Shader::Paint,
                                  .blended = blended});
    program.Set(Uniform::localToWorld, *command.matrix);
    program.Set(Uniform::normalToWorld, NormalMatrix(*command.matrix, mirrored));
    program.Set(Uniform::tint, material.color);
    program.Set(Uniform::secondTint, material.color2);
    program.Set(Uniform::emission, material.emission);
    program.Set(Uniform::metallic, material.metallic);
    program.Set(Uniform::smoothness, material.smoothness);
    program.Set(Uniform::uvTransform, Vec4(material.textureScale, material.textureOffset));
    program.Set(Uniform::coverage, additive ? 0.0f : 1.0f);
    // Light that is added fades away in fog, and does not take its colour.
    program.Set(Uniform::fogColor, additive ? Vec3(0) : lighting.fogColor);

    SetBlending(blended);
    Switch(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (material.texture) uploads.Bind(*material.texture);
    uploads.Bind(*command.mesh);
    DrawSlot(*command.mesh, command.index);
    handedOver += command.mesh->Submeshes()[command.index].indexCount / 3;
    if (flushesAhead && handedOver >= trianglesPerFlush) Flush();
}

void Painter::Flush() {
    glFlush();
    handedOver = 0;
}

void Painter::PaintSky(const Mesh& dome) {
    tally = countsSky;
    Use({.family = Variant::Family::Sky});
    SetBlending(false);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    uploads.Bind(dome);
    DrawSlot(dome, 0);
}

void Painter::PaintRun(const FlatBatch::Run& run, bool inWorld) {
    if (run.texture) uploads.Bind(*run.texture, true);
    Use({.family = Variant::Family::Flat,
         .fog = std::max(FogVariant(), Variant::Fog::Linear),
         .textured = run.texture != nullptr,
         .field = run.hasField});
    SetBlending(true);
    Switch(GL_POLYGON_OFFSET_FILL, inWorld);
    glDisable(GL_CULL_FACE);
    uploads.BindFlats();
    Triangles::Draw(run.firstIndex, run.indexCount);
}

void Painter::SetStage(const View& newView, const Lighting& newLighting) {
    view = newView;
    lighting = newLighting;
    current = nullptr;
}

void Painter::Clear(std::optional<Color> color, bool depth) const {
    if (counting) {
        glClearColor(0, 0, 0, 0);
    } else if (color) {
        glClearColor(color->r, color->g, color->b, 1);
    }
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

/// What blends leaves the depth alone, and is pulled forward a little, since much of it lies on the ground.
void Painter::SetBlending(bool blended) const {
    Switch(GL_BLEND, blended || counting);
    Switch(GL_POLYGON_OFFSET_FILL, blended);
    glDepthMask(!blended);
}

const Program& Painter::Use(const Variant& wanted) {
    Variant variant = wanted;
    variant.counting = counting;
    const Program& program = programs.For(variant);
    if (std::exchange(current, &program) != &program) Tell(program);
    if (counting) program.Set(Uniform::countedAs, tally);
    return program;
}

/// Of the view and the lighting.
void Painter::Tell(const Program& program) const {
    program.Use();
    program.Set(Uniform::worldToClip, view.worldToClip);
    program.Set(Uniform::depthPlane, Vec4(view.forward, view.Depth(Vec3(0))));
    program.Set(Uniform::eye, view.position);
    program.Set(Uniform::towardsSun, lighting.towardsSun);
    program.Set(Uniform::sun, lighting.sun);
    program.Set(Uniform::ambientSky, lighting.ambientSky);
    program.Set(Uniform::ambientEquator, lighting.ambientEquator);
    program.Set(Uniform::ambientGround, lighting.ambientGround);
    program.Set(Uniform::zenith, lighting.zenith);
    program.Set(Uniform::horizon, lighting.horizon);
    program.Set(Uniform::fogCurve, lighting.fogCurve);
}

Variant::Fog Painter::FogVariant() const {
    if (lighting.fogLimit == infinity) return Variant::Fog::None;
    return lighting.fogCurve.y != 0 ? Variant::Fog::Linear : Variant::Fog::Exponential;
}

}  // namespace engine::gl
