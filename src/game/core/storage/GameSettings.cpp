/*
 * Adds a publishing load and single-switch updates to the stored record of the base. A first run
 * stores the scene's values; after a load, initialSettings and the held record are one object, so
 * an update shows in both.
 */
#include "game/core/storage/GameSettings.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/util/Logger.h"

namespace tarnline {

CONTENT_TYPE(GameSettings);

void GameSettings::Describe(Fields& fields) {
    SubjectBase::Describe(fields);
    fields("initialSettings", *initialSettings);
}

void GameSettings::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &GameSettings::Load);
}

void GameSettings::OnLoadComplete() {
    const std::shared_ptr<Settings> loaded = initialSettings = GetData();
    PubSub::Publish(*loaded);
    Logger::LogSuccess(fmt::format("[Prefs] Haptic : {} Sound : {}  Settings data load and publish.",
                                   BoolText(loaded->hapticOn), BoolText(loaded->soundOn)));
}

void GameSettings::UpdateSoundState(const Settings& settings) {
    // Read before Held, which may load and replace initialSettings; if settings refers to that old
    // object, it could be gone afterwards. The other updates keep the same order.
    const bool soundOn = settings.soundOn;
    Held().soundOn = soundOn;
    Save();
}

void GameSettings::UpdateHapticState(const Settings& settings) {
    const bool hapticOn = settings.hapticOn;
    Held().hapticOn = hapticOn;
    Save();
    Logger::Log(fmt::format("Haptic:{}", BoolText(hapticOn)));
}

void GameSettings::UpdateSpeedUnit(const Settings& settings) {
    const bool useMph = settings.useMph;
    Held().useMph = useMph;
    Save();
    Logger::Log(fmt::format("UseMPH:{}", BoolText(useMph)));
}

}  // namespace tarnline
