/*
 * The platform's text becomes an event that says whether the phone is muted. `AudioStatusChange`,
 * bound when `drivesSound` is set, turns it round, since the sound setting asks whether sound is
 * on: "true" ends as `SoundStateChange(false)`.
 */
#include "game/presentation/sound/MuteSwitchDetector.h"

#include "game/core/events/UIEventManager.h"
#include "game/core/util/Logger.h"

namespace tarnline {

CONTENT_TYPE(MuteSwitchDetector);

void MuteSwitchDetector::Describe(Fields& fields) {
    fields("drivesSound", drivesSound);
}

void MuteSwitchDetector::OnEnable() {
    if (drivesSound) Listen(onMuteSwitchChanged, &MuteSwitchDetector::AudioStatusChange);
}

void MuteSwitchDetector::OnMuteStateChanged(std::string_view state) {
    if (state == "true" || state == "false") onMuteSwitchChanged(state == "true");
}

void MuteSwitchDetector::AudioStatusChange(bool status) {
    Logger::Log(fmt::format("[AudioStatus] {}", BoolText(!status)));
    UIEventManager::instance->SoundStateChange(!status);
}

}  // namespace tarnline
