#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one GL object of a kind that is made and deleted in lists.
template <auto make, auto destroy>
class GlName {
public:
    GlName() { make(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { destroy(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferName = GlName<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlName<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
