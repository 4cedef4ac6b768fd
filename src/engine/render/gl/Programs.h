#pragma once

#include <array>
#include <map>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine::gl {

/// Each is spelled as the shaders spell it.
enum class Uniform {
    worldToClip,
    depthPlane,
    eye,
    towardsSun,
    sun,
    ambientSky,
    ambientEquator,
    ambientGround,
    zenith,
    horizon,
    fogColor,
    fogCurve,
    localToWorld,
    normalToWorld,
    tint,
    secondTint,
    emission,
    metallic,
    smoothness,
    uvTransform,
    coverage,
    countedAs,
    count,
};

/// Chooses a program. Each pays only for the features that it names, which counts on a software rasteriser.
struct Variant {
    enum class Family { Surface, Sky, Flat, Cover, Patch };
    enum class Fog { None, Linear, Exponential };

    Family family = Family::Surface;
    Fog fog = Fog::None;
    /// Samples `picture`.
    bool textured = false;
    bool lit = false;
    bool glossy = false;
    bool paint = false;
    bool blended = false;
    bool field = false;
    /// Writes `countedAs` in place of the colour, to count the fragments that are shaded.
    bool counting = false;

    auto operator<=>(const Variant&) const = default;
};

class Program {
public:
    /// Throws when the driver refuses the shaders.
    explicit Program(const Variant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    // For the program in use. A uniform that this variant lacks is ignored.
    void Set(Uniform uniform, float value) const { glUniform1f(At(uniform), value); }
    void Set(Uniform uniform, Vec3 value) const { glUniform3fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec4 value) const { glUniform4fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, Color value) const { glUniform4f(At(uniform), value.r, value.g, value.b, value.a); }
    void Set(Uniform uniform, const glm::mat3& value) const { glUniformMatrix3fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, const Mat4& value) const { glUniformMatrix4fv(At(uniform), 1, false, &value[0].x); }

private:
    GLint At(Uniform uniform) const { return locations[static_cast<size_t>(uniform)]; }

    GLuint name = 0;
    std::array<GLint, static_cast<size_t>(Uniform::count)> locations;
};

/// Compiles each variant when it is first wanted.
class Programs {
public:
    const Program& For(const Variant& variant) { return programs.try_emplace(variant, variant).first->second; }

private:
    std::map<Variant, Program> programs;
};

}  // namespace engine::gl
