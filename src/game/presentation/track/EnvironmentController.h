#pragma once

#include "engine/render/RenderSettings.h"
#include "game/Prelude.h"

namespace tarnline::environment {

/// One look of sky, ambient light and fog.
struct EnvSettings {
    /// Leaves the look as the track's own `Atmosphere` has it.
    bool useDefault = false;
    RenderSettings look;

    void Describe(Fields& fields);
};

/// Gives the race the look that its track asks for.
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
