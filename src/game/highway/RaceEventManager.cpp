/*
 * Keeps the first hub to wake as the shared instance, and starts a race by raising the set-up
 * events in a fixed order: scene loaded, game ready, road, then traffic.
 */
#include "game/highway/RaceEventManager.h"

#include <fmt/format.h>

namespace tarnline::highway {

CONTENT_TYPE(RaceEventManager);

std::string CarData::ToString() const {
    return fmt::format("-> Speed: {}  Acc: {}", speed, acc);
}

void RaceEventManager::Awake() {
    if (!instance) instance = this;
}

void RaceEventManager::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void RaceEventManager::StartRacingScene(Handle<GameObject> referenceCar) {
    OnRacingSceneLoaded(referenceCar);
    GameReady();
}

void RaceEventManager::GameReady() {
    OnGameReadyToStart();
    StartRoad();
    StartTraffic();
}

}  // namespace tarnline::highway
