#pragma once

#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Service.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ScreenFlat;
class WorldFlat;

/// All that is enabled and has a part in the picture, each kind in the order of its enabling. A service.
struct RenderScene {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Atmosphere*> atmospheres;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<WorldFlat*> worldFlats;
    std::vector<ScreenFlat*> screenFlats;

    /// While there is no atmosphere.
    RenderSettings settings;
    /// For the slots that have no material.
    Material plainSurface;
    Material plainFlat;

    RenderScene() {
        plainFlat.shader = Shader::Unlit;
        plainFlat.blend = BlendMode::Alpha;
    }
};

}  // namespace engine
