#pragma once

#include "game/Prelude.h"

namespace tarnline::runner {

/// A part of the player that follows the flow of the game.
class PlayerComponentBase : public Component {
public:
    bool isGameStart = false;
    bool movementStarted = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnGameStart() { isGameStart = true; }
    virtual void OnGameRestart() { isGameStart = movementStarted = false; }
    virtual void OnGameOver();
    virtual void OnLevelCompleted();
    virtual void OnStartMovement() { movementStarted = true; }
    virtual void OnStopMovement() { movementStarted = false; }
};

}  // namespace tarnline::runner
