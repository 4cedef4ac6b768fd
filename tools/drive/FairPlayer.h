#pragma once

#include <optional>

#include "drive/Driver.h"

namespace tarnline::drive {

/// Plays by touch as a sensible person would: follows the guide, drifts, buys what pays, races with a person's timing
/// when the race can be won, and watches no advert that can be refused.
class FairPlayer {
public:
    explicit FairPlayer(Driver& driver) : driver(driver) {}

    /// Does the next thing. When that was a race, it tells whether it was won.
    std::optional<bool> Act();

private:
    bool TapIfReady(std::string_view control);
    bool AnswerWhatIsUp();
    bool Race();
    void PlayTheGarage();
    bool BuyAnUpgrade();
    bool BuyATuning();
    bool FeelsReady() const;
    void Drift();

    Driver& driver;
    /// After a loss it buys a level before it tries again.
    std::optional<int> powerAtLastLoss;
};

}  // namespace tarnline::drive
