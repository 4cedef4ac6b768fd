/*
 * Keeps a framebuffer whose colour and depth storage is made anew only when the wanted format
 * changes, and copies its colour into another framebuffer. The copy takes its size from the last
 * `Bind`, so that must come first.
 */
#include "engine/render/gl/Target.h"

namespace engine::gl {

void Target::Bind(const Format& wanted) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (wanted == format) return;

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum point) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(wanted.samples, mostSamples), storage, wanted.size.x,
                                         wanted.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    attach(color, wanted.color, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw at {}x{}", wanted.size.x, wanted.size.y));
    }
    // The wanted sample count is kept, not the clamped one: with 8 asked of a driver that has 4,
    // the next equal `Bind` still returns early.
    format = wanted;
}

void Target::ResolveInto(GLuint other) const {
    const IVec2 size = format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, other);
}

}  // namespace engine::gl
