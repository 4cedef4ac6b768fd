/*
 * Holds the GLSL text of the renderer, as pairs of a vertex and a fragment body. Each is compiled
 * behind a preamble of switches and the shared text, so a body has no version line of its own and
 * reads `FOG`, `LIT` and the like through `#if`. Uniforms are found by the spelling of the
 * `Uniform` enumerators, so a name changed here must change there too. Under `COUNTING` every
 * fragment body but the cover's ends by writing `countedAs`, which additive blending sums at each
 * pixel.
 */
#include "engine/render/gl/Shaders.h"

// Light is worked out on sRGB values as they are, which spares every pixel a power. Whatever blends is premultiplied,
// so that one blend function serves both covering and adding.

namespace engine::gl {

// Goes into both stages, since surfaces work out fog at each pixel and flats at each vertex.
// Linear fog reads only x and y of `fogCurve`, exponential fog only z and w. With x 1.5 and y
// -0.01, a depth of 50 is still clear, 100 keeps half of the colour and 150 none. The sky's blend
// is a fourth power: at height 0.5 only a sixteenth of the horizon's colour is left, and below 0
// there is nothing else.
const char* const sharedShaderText = R"(
uniform mat4 worldToClip;
uniform vec4 depthPlane;
uniform vec3 eye, towardsSun, sun;
uniform vec3 ambientSky, ambientEquator, ambientGround;
uniform vec3 zenith, horizon;
uniform vec3 fogColor;
uniform vec4 fogCurve;
// A step of one in the channel of what is being drawn, when fragments are counted.
uniform vec4 countedAs;
uniform sampler2D picture;

// A slightly larger mip level than the nearest keeps edges crisp.
const float mipBias = -0.5;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// The share of a colour that the fog leaves.
float Clearness(float depth) {
#if EXPONENTIAL_FOG
    float squaredTerm = fogCurve.w * depth;
    return Saturate(exp(-fogCurve.z * depth - squaredTerm * squaredTerm));
#else
    return Saturate(fogCurve.x + fogCurve.y * depth);
#endif
}

// Most of the change is near the horizon, which is all that a camera on the road sees.
vec3 SkyColor(float height) {
    float low = 1.0 - Saturate(height);
    low *= low;
    return mix(zenith, horizon, low * low);
}
)";

// Without `GLOSSY` the light is multiplied in at each vertex; with it, light travels apart, so
// that it dims the body colour but not the reflections. For paint, the vertex alpha chooses
// between `secondTint` at 0 and `tint` at 1, and the vertex colour acts as light. The normal needs
// normalizing because its matrix does not keep lengths. A decal covers paint by its alpha, where
// another texture multiplies. Fog comes last, so it also dims emission. Blended output is
// premultiplied: colour (1, 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0), with alpha 0.5 to cover, or
// 0 when `coverage` is 0, which adds.
const ShaderPair surfaceShaders = {
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 localToWorld;
uniform mat3 normalToWorld;
uniform vec4 tint, secondTint, uvTransform;

out vec4 vColor;
out float vDepth;
out vec2 vUv;
out vec3 vLight, vNormal, vToEye;

vec3 Light(vec3 n) {
    vec3 ambient = mix(ambientEquator, n.y > 0.0 ? ambientSky : ambientGround, abs(n.y));
    return ambient + sun * max(dot(n, towardsSun), 0.0);
}

void main() {
    vec4 world = localToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    vDepth = dot(depthPlane, world);
    vUv = uv * uvTransform.xy + uvTransform.zw;
#if PAINT
    vColor = mix(secondTint, tint, color.a);
    vLight = color.rgb;
#else
    vColor = color * tint;
    vLight = vec3(1.0);
#endif
#if LIT
    vec3 n = normalize(normalToWorld * normal);
    vLight *= Light(n);
    vNormal = n;
    vToEye = eye - world.xyz;
#endif
#if !GLOSSY
    vColor.rgb *= vLight;
#endif
}
)",
    R"(
uniform vec4 emission;
uniform float metallic, smoothness, coverage;

in vec4 vColor;
in float vDepth;
in vec2 vUv;
in vec3 vLight, vNormal, vToEye;
out vec4 pixel;

// A sky with slanting bands of cloud, which slide over a car as it turns, above a horizon that is sharp on a smooth
// surface. The horizon is lowered, or from a raised camera the flanks would show nothing but ground.
vec3 Surroundings(vec3 direction) {
    float height = direction.y + 0.36;
    float sharpness = 1.5 + 10.0 * smoothness * smoothness;
    float band = abs(fract(dot(direction, vec3(0.85, 0.55, 0.6))) - 0.5);
    vec3 sky = mix(SkyColor(height * 0.5), horizon + sun * 0.8, Saturate((0.17 - band) * sharpness * 1.5));
    return mix(ambientGround * 0.4, sky, Saturate(height * sharpness + 0.5));
}

// A hot spot inside a wide sheen.
float Highlight(float alignment) {
    float miss = 1.0 - alignment;
    float spot = Saturate(1.0 - miss * (4.0 + 50.0 * smoothness * smoothness));
    float sheen = Saturate(1.0 - miss * 2.2);
    return smoothness * (smoothness * spot * spot * 1.1 + sheen * sheen * 0.26);
}

vec4 Gloss(vec4 base) {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = dot(n, toEye);
    vec3 bounce = 2.0 * facing * n - toEye;
    float grazing = 1.0 - Saturate(abs(facing));
    grazing *= grazing * grazing;

    vec3 around = Surroundings(bounce);
    vec3 body = base.rgb * vLight * mix(vec3(1.0), 0.45 + around, metallic * 0.8);
    float mirror = smoothness * smoothness * (0.15 + 0.16 * metallic + 0.45 * grazing);
    vec3 glint = sun * Highlight(dot(bounce, towardsSun)) * mix(vec3(1.5), 0.8 + base.rgb, metallic);
    return vec4(body * (1.0 - 0.8 * mirror) + around * mirror + glint, mix(base.a, 1.0, mirror));
}

void main() {
    vec4 color = vColor;
#if TEXTURED && PAINT
    vec4 decal = texture(picture, vUv, mipBias);
    color.rgb = mix(color.rgb, decal.rgb, decal.a);
#elif TEXTURED
    color *= texture(picture, vUv, mipBias);
#endif
#if GLOSSY
    color = Gloss(color);
#endif
    color.rgb += emission.rgb;
#if FOG
    color.rgb = mix(fogColor, color.rgb, Clearness(vDepth));
#endif
#if BLENDED
    pixel = vec4(color.rgb, coverage) * Saturate(color.a);
#else
    pixel = vec4(color.rgb, 1.0);
#endif
#if COUNTING
    pixel = countedAs;
#endif
}
)"};

// A direction has w 0, so the camera's translation drops out and the dome stays centred on the
// eye. Taking w for z puts the depth at the far plane, and the factor keeps it from being clipped
// there by rounding. Colour is worked out at the vertices only, so the gradient is as fine as the
// dome's rings.
const ShaderPair skyShaders = {
    R"(
layout(location = 0) in vec3 direction;
out vec3 vColor;

void main() {
    // Just inside the far plane.
    gl_Position = (worldToClip * vec4(direction, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
    vColor = SkyColor(direction.y);
}
)",
    R"(
in vec3 vColor;
out vec4 pixel;

void main() {
    pixel = vec4(vColor, 1.0);
#if COUNTING
    pixel = countedAs;
#endif
}
)"};

// The mode arrives as a byte scaled to 0..1 and is rounded back; the remainder below
// `ADDITIVE_FLAG` is `vPicture`, where 0 samples the picture and other values give plain white.
// Fog goes into alpha, so a flat fades out without taking the fog's colour. With `FIELD`, the
// texel's alpha is a distance field: fill begins at `vField.x`, outline at `vField.y`, and z
// softens both. The ramp follows the change per pixel, which keeps edges sharp at any size. With x
// 0.5, y 0.4 and ramp 0.1, alpha 0.45 is pure outline and 0.55 pure fill. An x of 0 leaves an
// ordinary picture.
const ShaderPair flatShaders = {
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 fieldAndMode;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec3 vField;
flat out float vPicture, vCoverage, vGrey;

void main() {
    vec4 world = vec4(position, 1.0);
    gl_Position = worldToClip * world;
    vUv = uv;
    vColor = vec4(color.rgb, color.a * Clearness(dot(depthPlane, world)));
    vOutline = vec4(outlineColor.rgb, 1.0) * outlineColor.a;
    vField = fieldAndMode.xyz;
    int mode = int(fieldAndMode.w * 255.0 + 0.5);
    vPicture = float(mode % ADDITIVE_FLAG);
    vCoverage = (mode & ADDITIVE_FLAG) != 0 ? 0.0 : 1.0;
    vGrey = (mode & GREY_FLAG) != 0 ? 1.0 : 0.0;
}
)",
    R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutline;
flat in vec3 vField;
flat in float vPicture, vCoverage, vGrey;
out vec4 pixel;

// vPicture is the same all over a triangle, so derivatives hold inside the branch.
vec4 Texel() {
#if TEXTURED
    if (vPicture == 0.0) return texture(picture, vUv, mipBias);
#endif
    return vec4(1.0);
}

void main() {
    vec4 texel = Texel();
    vec4 color = vec4(vColor.rgb * texel.rgb, 1.0) * texel.a;
#if FIELD
    float ramp = length(vec2(dFdx(texel.a), dFdy(texel.a))) + vField.z + 1e-4;
    vec2 inside = clamp((texel.a - vField.xy) / ramp + 0.5, 0.0, 1.0);
    if (vField.x > 0.0) color = mix(vOutline * inside.y, vec4(vColor.rgb, 1.0), inside.x);
#endif
    color.rgb = mix(color.rgb, dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.94, 1.0, 1.16), vGrey);
    pixel = vec4(color.rgb, color.a * vCoverage) * vColor.a;
#if COUNTING
    pixel = countedAs;
#endif
}
)"};

// Only the depth of a cover is written.
const ShaderPair coverShaders = {
    R"(
layout(location = 0) in vec3 position;

void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)",
    R"(
out vec4 pixel;

void main() { pixel = vec4(0.0); }
)"};

// The still part of the screen, drawn already with its colours premultiplied, laid over the world pixel for pixel.
const ShaderPair patchShaders = {
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
out vec2 vUv;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vUv = uv;
}
)",
    R"(
in vec2 vUv;
out vec4 pixel;

void main() {
    pixel = texture(picture, vUv);
#if COUNTING
    pixel = countedAs;
#endif
}
)"};

}  // namespace engine::gl
