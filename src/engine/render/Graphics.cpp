#include "engine/render/Graphics.h"

#include "engine/platform/Memory.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/Target.h"

namespace engine {
namespace {

constexpr GLuint windowFramebuffer = 0;
/// Pictures are decoded into buffers of megabytes that live for a moment. Above this size, memory goes straight back to
/// the system when it is freed, where the heap would otherwise raise its own bar to the largest and keep them.
constexpr int largeBufferBytes = 256 << 10;
/// A software rasteriser takes and frees megabytes of the heap in every picture, for its bins and its vertices. Were
/// they handed back each time, every picture would fault its pages in anew: a fifth of the main thread's drawing.
constexpr int keptFreeBytes = 8 << 20;

bool RasteriserIsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::logic_error("drawing needs a current GL context");
    constexpr std::string_view marks[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(marks,
                               [&](auto mark) { return std::string_view(name).find(mark) != std::string_view::npos; });
}

/// Samples can be resolved only into their own format.
GLenum WindowFormat() {
    GLint redBits = 0;
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    glGetIntegerv(GL_RED_BITS, &redBits);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (redBits < 8) return GL_RGB565;
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

Bitmap ReadPixels(IVec2 size) {
    Bitmap bitmap{size, std::vector<Color32>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's rows run from the bottom.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

}  // namespace

struct Graphics::Backend {
    bool isSoftware = RasteriserIsSoftware();
    GLenum windowFormat = WindowFormat();
    gl::Painter painter{isSoftware};
    gl::Target multisampled;
};

Graphics::Graphics() : backend(std::make_unique<Backend>()) {
    ReturnFreedBlocksFrom(largeBufferBytes, keptFreeBytes);
}

Graphics::~Graphics() = default;

bool Graphics::Prepare(const DrawList& list) {
    return backend->painter.Prepare(list);
}

void Graphics::Submit(const DrawList& list) {
    const int samples = IsSoftware() ? 0 : QualitySettings::Current().antiAliasing;
    if (samples > 1) {
        backend->multisampled.Bind({list.Size(), samples, backend->windowFormat});
        backend->painter.Paint(list);
        backend->multisampled.ResolveInto(windowFramebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
        backend->painter.Paint(list);
    }
}

size_t Graphics::TextureBytes() const {
    return backend->painter.TextureBytes();
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::Capture(const DrawList& list, int samples) {
    gl::Target resolved;
    gl::Target drawn;
    resolved.Bind({list.Size()});
    drawn.Bind({list.Size(), samples > 1 ? samples : 0});
    backend->painter.Paint(list);
    drawn.ResolveInto(resolved.Name());
    return ReadPixels(list.Size());
}

Bitmap Graphics::CountFragments(const DrawList& list) {
    gl::Target counted;
    counted.Bind({list.Size()});
    backend->painter.Count(list);
    return ReadPixels(list.Size());
}

bool Graphics::IsSoftware() const {
    return backend->isSoftware;
}

}  // namespace engine
