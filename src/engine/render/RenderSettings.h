#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AmbientMode {
    /// From the sky's colours, times `ambientIntensity`.
    Skybox = 0,
    /// From the sky, equator and ground colours, by where a surface faces.
    Trilight = 1,
    /// The sky colour from all sides.
    Flat = 3,
    /// As `Trilight`, times `ambientIntensity`.
    Custom = 4,
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The sky, the light that comes from all around, and the fog.
struct RenderSettings {
    /// Those of the `Atmosphere` that was enabled last, or the run's own while there is none. Changes show at once.
    static RenderSettings& Current();

    void Describe(Fields& fields);

    /// A material with the shader `Sky`.
    Handle<Material> skybox;

    AmbientMode ambientMode = AmbientMode::Trilight;
    float ambientIntensity = 1;
    Color ambientSkyColor{0.56f, 0.61f, 0.72f};
    Color ambientEquatorColor{0.54f, 0.55f, 0.6f};
    Color ambientGroundColor{0.38f, 0.35f, 0.34f};

    bool fog = false;
    Color fogColor{0.8f, 0.88f, 0.95f};
    FogMode fogMode = FogMode::Linear;
    /// For linear fog.
    float fogStart = 0;
    float fogEnd = 300;
    /// For the exponential modes.
    float fogDensity = 0.01f;
};

/// The render settings of a scene or of an environment's prefab. They hold while it is enabled.
class Atmosphere : public Component {
public:
    void Describe(Fields& fields) override { settings.Describe(fields); }

    RenderSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
