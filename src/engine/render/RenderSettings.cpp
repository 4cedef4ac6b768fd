/*
 * Chooses the render settings in force and lets atmospheres take over while they are enabled.
 * Enable A, then B, and B's settings hold; disable B and A's return, while disabling A first
 * changes nothing visible.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderScene.h"

namespace engine {

CONTENT_TYPE(Atmosphere);

RenderSettings& RenderSettings::Current() {
    RenderScene& scene = Service<RenderScene>();
    return scene.atmospheres.empty() ? scene.settings : scene.atmospheres.back()->settings;
}

void RenderSettings::Describe(Fields& fields) {
    fields("skybox", skybox)("ambientMode", ambientMode)("ambientIntensity", ambientIntensity);
    fields("ambientSkyColor", ambientSkyColor)("ambientEquatorColor", ambientEquatorColor);
    fields("ambientGroundColor", ambientGroundColor);
    fields("fog", fog)("fogColor", fogColor)("fogMode", fogMode);
    fields("fogStart", fogStart)("fogEnd", fogEnd)("fogDensity", fogDensity);
    // Equal distances fail too, and the check applies in every fog mode, even with fog off.
    fields.Check(fogEnd > fogStart, "fogEnd must be beyond fogStart");
    fields.Check(fogDensity >= 0, "fogDensity cannot be negative");
}

void Atmosphere::OnEnable() {
    Service<RenderScene>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Service<RenderScene>().atmospheres, this);
}

}  // namespace engine
