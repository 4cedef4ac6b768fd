#pragma once

#include "engine/render/RenderSettings.h"
#include "game/Prelude.h"

namespace tarnline::environment {

/// One look of sky, ambient light and fog. The fog's density, for the exponential modes, stays as it is.
struct EnvSettings {
    /// Leaves the look as the track's own `Atmosphere` has it.
    bool useDefault = false;
    Handle<Material> _skybox;
    engine::AmbientMode AmbientMode = engine::AmbientMode::Trilight;
    float intensityMultiplier = 1;
    Color skyColor = RenderSettings().ambientSkyColor;
    Color equatorColor = RenderSettings().ambientEquatorColor;
    Color groundColor = RenderSettings().ambientGroundColor;
    bool fogEnabled = false;
    Color fogColor = RenderSettings().fogColor;
    engine::FogMode mode = engine::FogMode::Linear;
    float start = 0;
    float end = 300;

    void Describe(Fields& fields);
};

/// Gives the race the look that its track asks for. Its content name is not the class's: the highway streams its road
/// with a class of the same short name.
class EnvironmentController : public Component {
public:
    static inline Event<int> OnSetEnvSettings;
    static void SetEnvSettings(int i) { OnSetEnvSettings(i); }
    static void ApplySettings(const EnvSettings& settings);

    void Describe(Fields& fields) override { fields("environmentSettings", environmentSettings); }

private:
    void OnEnable() override;

    /// By the tracks' `EnvID`. Any other id changes nothing.
    std::vector<EnvSettings> environmentSettings;
};

}  // namespace tarnline::environment
