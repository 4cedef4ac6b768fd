#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// Holds the few services of the game that a race opened on its own needs, and goes at once, with them, when the game
/// is already running.
class GameStandIn : public Component {
private:
    void Awake() override;
};

}  // namespace tarnline::highway
