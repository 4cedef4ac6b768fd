#pragma once

#include "game/Prelude.h"

namespace tarnline {

using MuteSwitchChangedEvent = Event<bool>;

/// Passes the phone's mute switch on to the sound setting.
class MuteSwitchDetector : public Component {
public:
    void Describe(Fields& fields) override;

    /// No platform lets the switch be read: it only reports changes.
    bool isMuted() const { return false; }
    /// For the platform, which says "true" or "false". Any other text is ignored.
    void OnMuteStateChanged(std::string_view state);
    void AudioStatusChange(bool status);

    MuteSwitchChangedEvent onMuteSwitchChanged;

private:
    void OnEnable() override;

    /// Binds `AudioStatusChange` to the switch.
    bool drivesSound = false;
};

}  // namespace tarnline
