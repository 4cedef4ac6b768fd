/*
 * Shows each count that the event sends: a light haptic pulse, a swell of the label, then the
 * number, or "GO!" at 0, which is wiped after `goSeconds`.
 */
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/screens/widgets/Swell.h"

namespace tarnline {

/// A plain countdown: each number swells, and 0 is "GO!".
class CounterText : public Component {
    static constexpr float swellScale = 1.5f;
    static constexpr float swellSeconds = 0.35f;
    static constexpr float goSeconds = 1;

    void Awake() override { counterText = GetComponent<Text>(); }
    void OnEnable() override { Listen(EventManager::OnSetTimeCounterText, &CounterText::Show); }

    void Show(int count) {
        EventManager::instance->SendHapticPulse(HapticType::Light);
        // The seconds are for one way: up to 1.5 in 0.35 s, and back at 1 after 0.7 s.
        Swell(transform, Vec3(1), Vec3(swellScale), swellSeconds, Ease::OutQuad, Ease::OutQuad);
        counterText->SetText(count == 0 ? "GO!" : std::to_string(count));
        if (count == 0) Invoke([this] { counterText->SetText(""); }, goSeconds);
    }

    Handle<Text> counterText;
};

CONTENT_TYPE(CounterText);

}  // namespace tarnline
