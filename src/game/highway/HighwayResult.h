#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What the win screen needs to know of a highway race. That mode's controller derives from it.
class HighwayRace : public Component {
public:
    /// Empty outside that mode.
    static inline Handle<HighwayRace> current;
    /// A highway race has begun: the end panels forget the last race's times, and show each of this one's as it comes,
    /// since a race may have no rival and a wrecked car no time.
    static inline Event<> OnRaceStart;

    virtual int LevelID() const = 0;
    virtual void SetLevelID(int level) = 0;

    bool tutorialLevel = false;
};

/// A block of the win screen that adds up a highway race's income.
class MoneyOverview : public Component {
public:
    /// Fills the block and `totalMoney`.
    virtual void Initialize() = 0;

    float totalMoney = 0;
};

}  // namespace tarnline
