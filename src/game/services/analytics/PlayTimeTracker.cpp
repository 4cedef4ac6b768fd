/*
 * Adds real time to a stored total about once a second and publishes the new total for other
 * events to carry. The time of the last tick, `lastPlayTime`, serves both jobs: it is the base of
 * the next addition and the starting point of the report on opening time.
 */
#include "game/services/analytics/PlayTimeTracker.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/core/boot/Scenes.h"
#include "game/core/text/NumberText.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/outside/Analytics.h"

namespace tarnline {
namespace {

constexpr std::string_view playTimeKey = "Total_Playtime";
constexpr float tickSeconds = 1;
constexpr float openTimeDelay = 5;

}  // namespace

CONTENT_TYPE(PlayTimeTracker);

float PlayTimeTracker::StoredPlayTime() {
    return Prefs::GetFloat(playTimeKey);
}

void PlayTimeTracker::SetStoredPlayTime(float seconds) {
    Prefs::SetFloat(playTimeKey, seconds);
}

void PlayTimeTracker::Awake() {
    if (Instance) return Destroy(gameObject);
    Instance = this;
    StartCoroutine(Tick());
}

void PlayTimeTracker::OnEnable() {
    Listen(engine::SceneManager::OnSceneLoaded, &PlayTimeTracker::SceneLoaded);
}

// Adds the real time that passed, however long the wait took: with 100 stored and 2.5 seconds
// gone, the total is 102. The first tick counts from the start of the run, as `lastPlayTime` is
// still 0.
Routine PlayTimeTracker::Tick() {
    while (true) {
        co_await Seconds(tickSeconds);
        const double now = Time::RealSinceStart();
        const double delta = now - std::exchange(lastPlayTime, now);
        // Without the tolerance, a tick that is a rounding error short of a second would count as none.
        const int total = SaturatingCast(StoredPlayTime() + delta + Time::tolerance);
        SetStoredPlayTime(static_cast<float>(total));
        AnalyticsDataContainer::ValueChanged(DataTypes::PlayTime, std::to_string(total));
    }
}

void PlayTimeTracker::SceneLoaded(int buildIndex) {
    // The scene is tested first, so loading another one does not use up the single report.
    if (buildIndex != static_cast<int>(Scenes::DRIFT) || std::exchange(isFirstOpen, true)) return;
    StartCoroutine(ReportOpenTime(lastPlayTime));
}

// `since` is a copy because `Tick` moves `lastPlayTime` on during the delay. The delay is part of
// the result: from 2 to 9.4 gives 7.4.
Routine PlayTimeTracker::ReportOpenTime(double since) {
    co_await Seconds(openTimeDelay);
    const double openTime = Time::RealSinceStart() - since;
    ProductAnalytics::Get().ValueEvent("OpenTime", openTime);
    Log::Info("OpenTime: " + GeneralText(static_cast<float>(openTime)));
}

}  // namespace tarnline
