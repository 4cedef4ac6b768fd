/*
 * A track's `DragEnvDefiner` sends its id in `Start`, and the controller, which listens from
 * `OnEnable`, copies the row of that id into the current render settings. The static event spares
 * the two a reference to each other. The controller must be listening before the id is sent, since
 * neither class keeps it for later.
 */
#include "game/presentation/track/EnvironmentController.h"

namespace tarnline::environment {

CONTENT_TYPE_NAMED(EnvironmentController, "DragEnvironmentController");

void EnvSettings::Describe(Fields& fields) {
    fields("useDefault", useDefault)("_skybox", _skybox)("AmbientMode", AmbientMode);
    fields("intensityMultiplier", intensityMultiplier)("skyColor", skyColor)("equatorColor", equatorColor);
    fields("groundColor", groundColor)("fogEnabled", fogEnabled)("fogColor", fogColor)("mode", mode)("start", start);
    fields("end", end);
}

void EnvironmentController::OnEnable() {
    Listen(OnSetEnvSettings, [this](int i) {
        // The id is tested while it is still signed: cast first, -1 would become a huge index.
        if (i >= 0 && i < std::ssize(environmentSettings)) ApplySettings(environmentSettings[static_cast<size_t>(i)]);
    });
}

void EnvironmentController::ApplySettings(const EnvSettings& settings) {
    // Leaving before the first write means that a default row changes nothing, whatever its other
    // fields hold.
    if (settings.useDefault) return;
    RenderSettings& look = RenderSettings::Current();
    look.skybox = settings._skybox;
    look.ambientMode = settings.AmbientMode;
    look.ambientIntensity = settings.intensityMultiplier;
    look.ambientSkyColor = settings.skyColor;
    look.ambientEquatorColor = settings.equatorColor;
    look.ambientGroundColor = settings.groundColor;
    look.fog = settings.fogEnabled;
    look.fogColor = settings.fogColor;
    look.fogMode = settings.mode;
    look.fogStart = settings.start;
    look.fogEnd = settings.end;
}

/// On a track: names its look.
class DragEnvDefiner : public Component {
public:
    void Describe(Fields& fields) override { fields("EnvID", EnvID); }

private:
    void Start() override { EnvironmentController::SetEnvSettings(EnvID); }

    int EnvID = 0;
};

CONTENT_TYPE(DragEnvDefiner);

}  // namespace tarnline::environment
