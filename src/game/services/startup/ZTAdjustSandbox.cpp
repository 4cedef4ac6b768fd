#include "game/services/outside/Attribution.h"

namespace tarnline {

/// The environment of a scene that starts attribution without an `AdjustManager`.
class AttributionPreset : public Component {
public:
    void Describe(Fields& fields) override { fields("environment", environment); }

    AdjustEnvironment environment = AdjustEnvironment::Production;
};

/// For a tester's button: starts attribution again, in its sandbox.
class ZTAdjustSandbox : public Component {
public:
    void Describe(Fields& fields) override {
        fields("adjustAppToken", adjustAppToken)("notifier", notifier)("adjust", adjust);
        fields.Action("SandboxMode", this, &ZTAdjustSandbox::SandboxMode);
    }

private:
    void SandboxMode() {
        if (!adjust) return;
        if (!adjustAppToken.empty()) {
            adjust->environment = AdjustEnvironment::Sandbox;
            Attribution::Get().Start({.appToken = adjustAppToken, .environment = AdjustEnvironment::Sandbox});
        }
        if (notifier && adjust->environment == AdjustEnvironment::Sandbox) notifier->SetActive(true);
    }

    std::string adjustAppToken;
    Handle<GameObject> notifier;
    Handle<AttributionPreset> adjust;
};

CONTENT_TYPE(AttributionPreset);
CONTENT_TYPE(ZTAdjustSandbox);

}  // namespace tarnline
