#pragma once

#include "game/core/util/Singleton.h"
#include "game/template/GameMode.h"

namespace tarnline::runner {

/// Announces the scene's mode when it starts and with every game start, and follows whoever announces another.
class GameModManager : public Singleton<GameModManager> {
public:
    void Describe(Fields& fields) override;

    GameMode GetCurrentGameMode() const { return currentMode; }

    GameMode startMode = GameMode::RUNNER;

private:
    void OnEnable() override;
    void Start() override;
    void Announce();

    GameMode currentMode = GameMode::RUNNER;
};

}  // namespace tarnline::runner
