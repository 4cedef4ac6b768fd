/*
 * Sends `startMode` out through EventManager at the scene's start and at every game start, and
 * takes `currentMode` from the same event, whoever raised it.
 */
#include "game/template/GameModManager.h"

#include "game/core/events/EventManager.h"

namespace tarnline::runner {

CONTENT_TYPE(GameModManager);

void GameModManager::Describe(Fields& fields) {
    fields("startMode", startMode);
}

void GameModManager::OnEnable() {
    Listen(EventManager::OnGameStart, &GameModManager::Announce);
    Listen(EventManager::OnGameModeChanged, [this](GameMode mode) { currentMode = mode; });
}

void GameModManager::Start() {
    currentMode = startMode;
    Announce();
}

void GameModManager::Announce() {
    // Read afresh each time, so a `startMode` set just before StartGame decides that run, as
    // RunnerMenu does.
    EventManager::instance->ChangeGameMode(startMode);
}

}  // namespace tarnline::runner
