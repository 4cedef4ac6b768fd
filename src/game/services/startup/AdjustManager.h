#pragma once

#include "game/Prelude.h"
#include "game/services/outside/Attribution.h"

namespace tarnline {

namespace quarrow {
/// One line of the developer overlay.
struct Log {
    std::string key;
    std::string value;
    bool isOk = false;
};
}  // namespace quarrow

/// Starts attribution, and reports where the install came from, once.
class AdjustManager : public Component {
public:
    static inline Handle<AdjustManager> Instance;

    void Describe(Fields& fields) override;

    void InitializeAdjust();
    void ReinitAdjust() { InitializeAdjust(); }

    /// Flips the stored switch. Going to the sandbox quits the game, so that all of the next run is there.
    void TestMode();
    static bool IsAdjustTestMode();
    /// The sandbox in test mode, whatever the scene says.
    AdjustEnvironment Environment() const;

    /// True once per install. Either way, `firstBuildNumber` is the version that was first asked.
    static bool IsFirstBoot(std::string& firstBuildNumber);
    static bool IsFirstBoot();

    /// What the service has said of this session.
    quarrow::Log Log{"Adjust: ", "Waiting Response", false};

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void AttributionChanged(const std::optional<AttributionData>& attribution);

    AttributionConfig config;
};

}  // namespace tarnline
