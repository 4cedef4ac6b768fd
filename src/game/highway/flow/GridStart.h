#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// Starts the race once the player's car has rolled to the line. The race's countdown takes its place when the
/// mode's interface comes.
class GridStart : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the car's arrival on the grid to the start; the roll-in lasts three.
    float startSeconds = 3.5f;

private:
    void OnEnable() override;
    void StartRace() const;
};

}  // namespace tarnline::highway
