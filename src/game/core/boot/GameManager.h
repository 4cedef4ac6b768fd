#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The application's switches, and the developer's keys for the time scale.
/// The engine is always portrait, has one finger and runs 60 frames a second, so there is nothing to set for those.
class GameManager : public Component {
public:
    static inline Handle<GameManager> instance;
    static inline Event<> OnClearTweens;
    static void ClearTweensEvent() { OnClearTweens(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override { Listen(OnClearTweens, &GameManager::ClearTweens); }
    void Update() override;
    /// Tweens are killed where they run; nothing is left here to clear.
    void ClearTweens() {}

    int targetFrameRate = Time::framesPerSecond;
    bool logEnabled = true;
};

}  // namespace tarnline
