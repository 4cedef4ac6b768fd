#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What the win screen needs to know of a highway race. That mode's controller derives from it.
class HighwayRace : public Component {
public:
    /// Empty outside that mode.
    static inline Handle<HighwayRace> current;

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
