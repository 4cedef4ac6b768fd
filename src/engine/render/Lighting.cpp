/*
 * Works out the light of a picture from the render settings and the scene's list of lights. The
 * sun comes first, then the colours of the sky, then the ambient light, which may be derived from
 * the sky, and last the fog. What doesn't apply keeps the defaults of Lighting.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// exp(-this) is less than one step of a colour's byte.
constexpr float opaqueExponent = 5.6f;
/// The share of the sky's brightness that lights what is under it, and the share of that which the ground gives back.
constexpr float skyLightShare = 0.65f;
constexpr float groundBounce = 0.6f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void SetAmbient(Lighting& lighting, const RenderSettings& settings) {
    const auto set = [&](Vec3 sky, Vec3 equator, Vec3 ground, float intensity) {
        lighting.ambientSky = sky * intensity;
        lighting.ambientEquator = equator * intensity;
        lighting.ambientGround = ground * intensity;
    };
    const Vec3 sky = Rgb(settings.ambientSkyColor);
    const Vec3 equator = Rgb(settings.ambientEquatorColor);
    const Vec3 ground = Rgb(settings.ambientGroundColor);
    switch (settings.ambientMode) {
        case AmbientMode::Skybox:
            // The light from above is the mean of zenith and horizon.
            return set(Lerp(lighting.zenith, lighting.horizon, 0.5f), lighting.horizon, lighting.horizon * groundBounce,
                       settings.ambientIntensity * skyLightShare);
        case AmbientMode::Trilight: return set(sky, equator, ground, 1);
        case AmbientMode::Flat: return set(sky, sky, sky, 1);
        case AmbientMode::Custom: return set(sky, equator, ground, settings.ambientIntensity);
    }
}

void SetFog(Lighting& lighting, const RenderSettings& settings) {
    lighting.fogColor = Rgb(settings.fogColor);
    if (settings.fogMode == FogMode::Linear) {
        constexpr float shortestSpan = 0.01f;
        const float span = std::max(settings.fogEnd - settings.fogStart, shortestSpan);
        // x + y * distance falls from 1 at the start to 0 at the end. From 10 to 60 the curve is
        // 1.2 and -0.02.
        lighting.fogCurve = {settings.fogEnd / span, -1 / span, 0, 0};
        lighting.fogLimit = settings.fogEnd;
    } else if (settings.fogDensity > 0) {
        const bool squared = settings.fogMode == FogMode::ExponentialSquared;
        (squared ? lighting.fogCurve.w : lighting.fogCurve.z) = settings.fogDensity;
        // The distance where the exponent reaches the limit: at density 0.02 that is 280, or about
        // 118 when squared.
        lighting.fogLimit = (squared ? std::sqrt(opaqueExponent) : opaqueExponent) / settings.fogDensity;
    }
}

}  // namespace

Lighting Lighting::Current() {
    const RenderSettings& settings = RenderSettings::Current();
    Lighting lighting;
    if (const std::vector<Light*>& lights = Service<RenderScene>().lights; !lights.empty()) {
        lighting.towardsSun = -lights.back()->transform->Forward();
        lighting.sun = Rgb(lights.back()->color) * lights.back()->intensity;
    }

    const Material* sky = settings.skybox.Get();
    lighting.hasSky = sky != nullptr;
    // Without a skybox, dividing by the share cancels the later multiplication in SetAmbient, so
    // the horizon's ambient light is the equator colour times the intensity.
    lighting.zenith = sky ? Rgb(sky->color) : Rgb(settings.ambientSkyColor) / skyLightShare;
    lighting.horizon = sky ? Rgb(sky->color2) : Rgb(settings.ambientEquatorColor) / skyLightShare;
    // Reads the zenith and horizon set above.
    SetAmbient(lighting, settings);
    if (settings.fog) SetFog(lighting, settings);
    return lighting;
}

}  // namespace engine
