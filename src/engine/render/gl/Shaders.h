#pragma once

// The text of the shaders. `Program` puts a variant's switches and the shared text before each.

namespace engine::gl {

struct ShaderPair {
    const char* vertex;
    const char* fragment;
};

extern const char* const sharedShaderText;
extern const ShaderPair surfaceShaders;
extern const ShaderPair skyShaders;
extern const ShaderPair flatShaders;
extern const ShaderPair coverShaders;
extern const ShaderPair patchShaders;

}  // namespace engine::gl
