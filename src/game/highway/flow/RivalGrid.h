#pragma once

#include <vector>

#include "game/Prelude.h"

namespace tarnline::highway {

/// Puts rivals on the grid: once the race has built the player's car, it builds one rival of the same model at each
/// place, and enters them in the race's ranking. The race itself builds none.
class RivalGrid : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<Transform>> places;

private:
    void OnEnable() override;
    void OnRacingSceneLoaded(Handle<GameObject> carReference);
};

}  // namespace tarnline::highway
