/*
 * Defines the events that the header declares, by expanding EventTable.inc a second time, and the
 * raisers that make more than one call. Those calls run in order, so the listeners of the first
 * event are done before the next call.
 */
#include "game/core/events/EventManager.h"

namespace tarnline {

CONTENT_TYPE(EventManager);

#define HAND_RAISED(event, ...) decltype(EventManager::event) EventManager::event;
// The raise name needs no definition here, since a static constexpr member is implicitly inline.
#define EVENT(event, ...) HAND_RAISED(event)
#include "game/core/events/EventTable.inc"

void EventManager::Awake() {
    if (!instance) instance = this;
}

Routine EventManager::StartRoutine() {
    co_await NextFrame();
    InitButtons();
}

void EventManager::StartGame() {
    StartMovement();
    OnGameStart();
}

void EventManager::LoadLeague() {
    OnLeagueLoaded();
    CalculateRaceDiffuculty();
}

void EventManager::CollectItem(ItemType type) {
    OnCollectItem(type);
    SendHapticPulse(HapticType::Medium);
}

void EventManager::PlayerHitObs(int count, Vec3 obsPos, bool dynamic) {
    OnPlayerHitObstacle(count, obsPos, dynamic);
    SendHapticPulse(HapticType::Medium);
}

void EventManager::PlayerHitNpc(int npcFileCount, Vec3 npcPos) {
    OnPlayerHitNpc(npcFileCount, npcPos);
    SendHapticPulse(HapticType::Medium);
}

void EventManager::PlayerHitWaterObs(Vec3 pos) {
    OnPlayerHitWaterObs(pos);
    SendHapticPulse(HapticType::Medium);
}

}  // namespace tarnline
