#include "game/template/player/PlayerComponentBase.h"

#include "engine/tween/Tween.h"
#include "game/core/events/EventManager.h"

namespace tarnline::runner {

void PlayerComponentBase::OnEnable() {
    Listen(EventManager::OnGameStart, &PlayerComponentBase::OnGameStart);
    Listen(EventManager::OnGameRestart, &PlayerComponentBase::OnGameRestart);
    Listen(EventManager::OnGameOver, &PlayerComponentBase::OnGameOver);
    Listen(EventManager::OnLevelCompleted, &PlayerComponentBase::OnLevelCompleted);
    Listen(EventManager::OnStartMovement, &PlayerComponentBase::OnStartMovement);
    Listen(EventManager::OnStopMovement, &PlayerComponentBase::OnStopMovement);
}

// A component can go while its object stays, and the tweens on the object would run on without it.
void PlayerComponentBase::OnDestroy() {
    tween::Kill(transform);
}

void PlayerComponentBase::OnGameOver() {
    isGameStart = movementStarted = false;
    OnStopMovement();
}

void PlayerComponentBase::OnLevelCompleted() {
    movementStarted = false;
    OnStopMovement();
}

}  // namespace tarnline::runner
