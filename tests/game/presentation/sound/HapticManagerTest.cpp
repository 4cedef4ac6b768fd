/*
 * Opens a scene with one haptic manager and counts the vibrations that reach the device. Pulses
 * come through the event hub or straight from the manager, and each count empties the record, so a
 * test can ask several times.
 */
#include "game/core/events/EventManager.h"
#include "game/presentation/sound/HapticManager.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class HapticManagerTest : public engine::EngineTest {
protected:
    void Open(const std::string& platform) {
        OpenScene("- {name: Haptics, components: {HapticManager: {hapticPlatform: " + platform +
                  ", pulses: [{type: Light}, {type: Warning}]}}}");
    }

    /// Since the last call.
    size_t Buzzes() { return std::exchange(device->vibrations, {}).size(); }
};

TEST_F(HapticManagerTest, TheHubIsHeededLessThanADirectCall) {
    Open("BOTH");
    EventManager::SendHapticPulse(HapticType::Light);
    EventManager::SendHapticPulse(HapticType::Warning);
    // Two pulses were sent through the hub and one gets through.
    EXPECT_EQ(Buzzes(), 1u);

    Open("IOS");
    EventManager::SendHapticPulse(HapticType::Light);
    HapticManager::Instance->TriggerWarning();
    EXPECT_EQ(Buzzes(), 1u);

    HapticManager::Instance->SetIsEnabled(false);
    HapticManager::Instance->TriggerWarning();
    // Switched off, the manager ignores even a direct call.
    EXPECT_EQ(Buzzes(), 0u);
}

TEST_F(HapticManagerTest, OneContinuousPulseRunsUntilItIsStopped) {
    Open("BOTH");
    HapticManager::Instance->PlayContinuousHaptic(HapticType::Light, 0.5f);
    // The second call must change nothing. At 0.5 seconds the pulses fall at 0, 0.5 and 1, which
    // makes 3 within 1.2 seconds; at 0.1 there would be about a dozen. The second after the stop
    // has to stay quiet.
    HapticManager::Instance->PlayContinuousHaptic(HapticType::Light, 0.1f);
    StepSeconds(1.2);
    HapticManager::Instance->StopHaptic();
    StepSeconds(1);
    EXPECT_EQ(Buzzes(), 3u);
}

}  // namespace
}  // namespace tarnline
