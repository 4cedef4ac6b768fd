#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// All that the pay of one tick in the garage depends on.
struct TickIncome {
    /// As the league, its upgrades and tunings, the offers and the shop stand now.
    static TickIncome Current(bool incomeBoost, bool formulaCar);

    double Amount(float multiplier) const;

    /// The income upgrade's value, with what the tunings add.
    float base = 0;
    bool incomeBoost = false;
    bool tripleReward = false;
    bool formulaCar = false;
    /// The shop's multiplier. It counts only above 1.
    float profit = 0;
};

}  // namespace tarnline
