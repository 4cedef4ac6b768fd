#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Gives the race's sun the strength of the current league.
class DragLightSettings : public Component {
public:
    static inline Event<int> OnApplyLightSettings;
    static void ApplyLightSettings(int i) { OnApplyLightSettings(i); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Listen(OnApplyLightSettings, &DragLightSettings::Apply); }
    void Apply(int leagueId);

    Handle<Light> light;
    /// By league id, and for the event leagues by id less 100, as the other per-league tables are. A league that
    /// neither lists leaves the light as it is.
    std::vector<float> intensity;
    std::vector<float> eventIntensity;
};

}  // namespace tarnline
