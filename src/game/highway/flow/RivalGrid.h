#pragma once

#include <vector>

#include "game/Prelude.h"

namespace tarnline::highway {

class Car;

/// Puts rivals on the grid: once the race has built the player's car, it builds one rival at each place and enters
/// them in the race's ranking. The race itself builds none. Each rival drives the car of one of the opponents that the
/// race drew from the league's funnel, in the look that the drag race gives that opponent, or the league's own car
/// past those; each in its own paint.
class RivalGrid : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<Transform>> places;
    /// One for each place, in the order of the places; a place past the list keeps the model's paint.
    std::vector<Color> paints;

private:
    void OnEnable() override;
    void OnRacingSceneLoaded(Handle<GameObject> carReference);
    /// The drag race's opponent dressed as the `i`th opponent drawn, under `holder`; empty without one.
    static Handle<GameObject> OpponentModel(size_t i, Handle<Transform> holder);
    static void Paint(const Car& rival, Color paint);
};

}  // namespace tarnline::highway
