#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlName.h"

namespace engine::gl {

/// A framebuffer of our own, with colour and depth.
class Target {
public:
    struct Format {
        IVec2 size;
        /// 0 for none. More than the driver has are as many as it has.
        int samples = 0;
        GLenum color = GL_RGBA8;

        bool operator==(const Format&) const = default;
    };

    /// Binds it for drawing and reading. A new format loses the picture.
    void Bind(const Format& wanted);
    /// Averages the samples into another framebuffer of the same size and colour format.
    void ResolveInto(GLuint other) const;

    GLuint Name() const { return framebuffer; }

private:
    FramebufferName framebuffer;
    RenderbufferName color;
    RenderbufferName depth;
    Format format;
};

}  // namespace engine::gl
