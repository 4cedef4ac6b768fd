/*
 * Builds the GL program that a `Variant` asks for. The family picks a pair of shader bodies, and
 * the other fields become preprocessor switches put before them, so that one body yields many
 * programs. The constructor compiles and links both stages, then looks up each uniform's location
 * once, so that `Set` needs no look-up by name.
 */
#include "engine/render/gl/Programs.h"

#include "engine/assets/Enum.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

std::string Preamble(const Variant& variant) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    // A switch that is off is still defined, as 0, since GLSL ES rejects an undefined name in
    // `#if`.
    const auto define = [&](std::string_view name, int value) { text += fmt::format("#define {} {}\n", name, value); };
    define("FOG", variant.fog != Variant::Fog::None);
    define("EXPONENTIAL_FOG", variant.fog == Variant::Fog::Exponential);
    define("TEXTURED", variant.textured);
    define("LIT", variant.lit);
    define("GLOSSY", variant.glossy);
    define("PAINT", variant.paint);
    define("BLENDED", variant.blended);
    define("FIELD", variant.field);
    define("COUNTING", variant.counting);
    define("ADDITIVE_FLAG", FlatBatch::additiveFlag);
    define("GREY_FLAG", FlatBatch::greyFlag);
    return text;
}

const ShaderPair& SourceOf(Variant::Family family) {
    switch (family) {
        case Variant::Family::Sky: return skyShaders;
        case Variant::Family::Flat: return flatShaders;
        case Variant::Family::Cover: return coverShaders;
        case Variant::Family::Patch: return patchShaders;
        case Variant::Family::Surface: break;
    }
    return surfaceShaders;
}

/// Answers with what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& preamble, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{preamble.c_str(), sharedShaderText, body};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log = {};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while the program holds it.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(const Variant& variant) : name(glCreateProgram()) {
    const std::string preamble = Preamble(variant);
    const ShaderPair& source = SourceOf(variant.family);
    const std::string remarks = Attach(name, GL_VERTEX_SHADER, preamble, source.vertex) +
                                Attach(name, GL_FRAGMENT_SHADER, preamble, source.fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile shows up here, as a failed link; `remarks` then says why.
    if (!linked) {
        std::array<char, 1024> log = {};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        // The destructor does not run when the constructor throws.
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}{}", remarks, log.data()));
    }

    for (size_t i = 0; i < locations.size(); ++i) {
        // -1 for a uniform that this variant lacks, which GL ignores when it is set.
        locations[i] = glGetUniformLocation(name, std::string(EnumName(static_cast<Uniform>(i))).c_str());
    }
    // The sampler below is set on the program in use.
    Use();
    if (variant.textured) glUniform1i(glGetUniformLocation(name, "picture"), 0);
}

}  // namespace engine::gl
