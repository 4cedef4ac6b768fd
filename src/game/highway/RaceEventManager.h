#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// The highway mode's own hub. The music and the exhausts listen to it in every mode.
class RaceEventManager : public Component {
public:
    static inline Event<> OnGameReadyToStart;
    static inline Event<> OnGameStart;
};

}  // namespace tarnline::highway
