/*
 * Keeps enabled lights in the render scene's list, newest last, and describes the colour and
 * intensity as content fields.
 */
#include "engine/render/Light.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderScene.h"

namespace engine {

CONTENT_TYPE(Light);

void Light::Describe(Fields& fields) {
    fields("color", color)("intensity", intensity);
}

void Light::OnEnable() {
    Service<RenderScene>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<RenderScene>().lights, this);
}

}  // namespace engine
