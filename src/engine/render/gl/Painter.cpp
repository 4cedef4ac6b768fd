#include "engine/render/gl/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

/// What blends leaves the depth alone, and is pulled forward a little, since much of it lies on the ground.
void SetBlending(bool blended) {
    Switch(GL_BLEND, blended);
    Switch(GL_POLYGON_OFFSET_FILL, blended);
    glDepthMask(!blended);
}

void Clear(std::optional<Color> color, bool depth) {
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

/// The inverse transpose but for its length, which also exists under a scale of 0.
glm::mat3 NormalMatrix(const glm::mat3& m, bool mirrored) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return mirrored ? -cofactors : cofactors;
}

void DrawSlot(const Mesh& mesh, size_t slot) {
    Triangles::Draw(mesh.Submeshes()[slot].firstIndex, mesh.Submeshes()[slot].indexCount);
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    uploads.BeginPicture(list.Flats());
    glViewport(0, 0, list.Size().x, list.Size().y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -2);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    if (list.Passes().empty() || !list.Passes().front().clearColor) Clear(Color::black, true);
    for (const DrawList::Pass& pass : list.Passes()) PaintPass(list, pass);
    PaintScreen(list);
    uploads.EndPicture();
}

void Painter::PaintPass(const DrawList& list, const DrawList::Pass& pass) {
    SetStage(pass.view, list.Light());
    Clear(pass.clearColor, pass.clearsDepth);
    glEnable(GL_DEPTH_TEST);
    for (const DrawList::Command& command : list.Commands(pass)) {
        switch (command.kind) {
            case DrawList::Command::Kind::Mesh: PaintMesh(command); break;
            case DrawList::Command::Kind::Sky: PaintSky(*command.mesh); break;
            case DrawList::Command::Kind::Flat: PaintRun(list.Flats().Runs()[command.index]); break;
        }
    }
}

void Painter::PaintScreen(const DrawList& list) {
    const Vec2 size = list.Size();
    View screen;
    screen.worldToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), {2.0f / size, 0});
    SetStage(screen, {});
    glDisable(GL_DEPTH_TEST);
    for (const FlatBatch::Run& run : list.ScreenRuns()) PaintRun(run);
}

void Painter::PaintMesh(const DrawList::Command& command) {
    const Material& material = *command.material;
    const bool additive = material.blend == BlendMode::Additive;
    const bool blended = material.blend != BlendMode::Opaque;
    const bool glossy = material.shader == Shader::Glossy || material.shader == Shader::Paint;
    const bool mirrored = glm::determinant(glm::mat3(*command.matrix)) < 0;

    const Program& program = Use({.fog = material.fogged ? FogVariant() : Variant::Fog::None,
                                  .textures = material.texture ? 1 : 0,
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
    if (material.texture) uploads.Bind(*material.texture, 0);
    uploads.Bind(*command.mesh);
    DrawSlot(*command.mesh, command.index);
}

void Painter::PaintSky(const Mesh& dome) {
    Use({.family = Variant::Family::Sky});
    SetBlending(false);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    uploads.Bind(dome);
    DrawSlot(dome, 0);
}

void Painter::PaintRun(const FlatBatch::Run& run) {
    for (int unit = 0; unit < run.textureCount; ++unit) uploads.Bind(*run.textures[unit], unit, true);
    Use({.family = Variant::Family::Flat,
         .fog = std::max(FogVariant(), Variant::Fog::Linear),
         .textures = run.textureCount,
         .field = run.hasField});
    SetBlending(true);
    glDisable(GL_CULL_FACE);
    uploads.BindFlats();
    Triangles::Draw(run.firstIndex, run.indexCount);
}

void Painter::SetStage(const View& newView, const Lighting& newLighting) {
    view = newView;
    lighting = newLighting;
    current = nullptr;
}

const Program& Painter::Use(const Variant& variant) {
    const Program& program = programs.For(variant);
    if (std::exchange(current, &program) == &program) return program;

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
    return program;
}

Variant::Fog Painter::FogVariant() const {
    if (lighting.fogLimit == infinity) return Variant::Fog::None;
    return lighting.fogCurve.y != 0 ? Variant::Fog::Linear : Variant::Fog::Exponential;
}

}  // namespace engine::gl
