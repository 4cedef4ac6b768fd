/*
 * Writes the physical car's speed and its unit. Speeds come in as kmh and are converted only for
 * display; a change of unit rewrites the label at once, but the number waits for the next speed
 * event.
 */
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"
#include "game/race/hud/RpmReading.h"

namespace tarnline {

/// The physical car's speed. A car that stands shows no digit at all.
class SpeedText : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", speed)("kmhText", kmhText); }

private:
    void OnEnable() override {
        Listen(EventManager::OnSetSpeedText, &SpeedText::SetSpeed);
        Listen(EventManager::OnSpeedUnitSettingsChanged, &SpeedText::SetUnit);
    }

    void SetUnit(bool mph) {
        useMPH = mph;
        kmhText->SetText(mph ? "mph" : "kmh");
    }

    void SetSpeed(float kmh) {
        Log::Error("currentSpeed" + GeneralText(kmh));
        const float value = useMPH ? kmh * milesPerKilometre : kmh;
        // The test is on the rounded value, so 0.4 is left blank too and does not show as 0.
        speed->SetText(std::round(value) == 0 ? "" : FormatPattern(value, "F0"));
    }

    Handle<Text> speed;
    Handle<Text> kmhText;
    bool useMPH = false;
};

CONTENT_TYPE(SpeedText);

}  // namespace tarnline
