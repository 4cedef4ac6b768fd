#include "game/presentation/track/EnvironmentController.h"

namespace tarnline::environment {

CONTENT_TYPE_NAMED(EnvironmentController, "DragEnvironmentController");

void EnvSettings::Describe(Fields& fields) {
    fields("useDefault", useDefault);
    look.Describe(fields);
}

void EnvironmentController::OnEnable() {
    Listen(OnSetEnvSettings, [this](int i) {
        if (i >= 0 && i < std::ssize(environmentSettings)) ApplySettings(environmentSettings[static_cast<size_t>(i)]);
    });
}

void EnvironmentController::ApplySettings(const EnvSettings& settings) {
    if (!settings.useDefault) RenderSettings::Current() = settings.look;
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
