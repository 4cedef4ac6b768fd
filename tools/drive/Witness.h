#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace tarnline::drive {

/// Watches a running game for what no player may ever see: a purse that is negative or no number, a rewarded advert
/// that pays when it was closed early or nothing when it was watched to its end, a won race that pays twice or not at
/// all, and a race button that rates the next race against another power than the car's. It listens to what the game
/// announces, so it must be attached again after every start.
class Witness {
public:
    struct Finding {
        /// "money", "reward" or "rating".
        std::string kind;
        std::string what;
    };

    /// Listens to the game that has just started. Whatever was under way in the last one is forgotten.
    void Attach();
    /// Looks at the purses and the payments that are due. What it finds is kept for `TakeFaults`.
    void Inspect();
    std::vector<Finding> TakeFaults() { return std::exchange(faults, {}); }
    /// Lives as long as the game that it watches, and may own other listeners of the driver.
    engine::Handle<engine::GameObject> Anchor() const { return anchor; }

    int AdvertsWatched() const { return advertsWatched; }
    int AdvertsClosedEarly() const { return advertsClosedEarly; }
    int WinsPaid() const { return winsPaid; }

private:
    enum class Payment { Any, Coins, Boost };

    void Grant(Payment payment = Payment::Any);
    void RewardedAdvertClosed();
    void RaceCalled();
    void RaceWon();
    void CoinAdded(double amount);
    void GarageLoaded();
    void InspectPurses();
    void InspectRating();

    engine::Handle<engine::GameObject> anchor;
    std::vector<Finding> faults;

    /// The frame of the newest grant of anything to the player, and how many came in it.
    int64_t grantFrame = -1;
    int grantsInFrame = 0;
    bool advertWasWatched = false;
    int unlocksWhenShown = 0;
    int offerItemsWhenShown = 0;
    std::array<float, 3> boostsWhenShown{};
    /// A watched advert's reward that has not been seen yet, until that unscaled time.
    std::optional<double> rewardDueBy;
    std::string_view rewardScreen;
    std::string rewardPlacement;
    /// The race was called while a reward was due: it is a boost, owed until it begins when the garage is back, apart
    /// from whatever other adverts are watched there.
    bool rewardAfterRace = false;
    std::optional<double> boostDueBy;
    /// The frame in which a boost's start settled that debt, and its deadline, until the frame is seen to end.
    std::optional<std::pair<int64_t, double>> settledOwed;
    std::string_view owedScreen;
    std::string owedPlacement;
    /// The frame in which the race button was last pressed.
    int64_t raceCallFrame = -1;

    /// Since when the race button has rated the next race wrongly, in unscaled time; reported once a run.
    std::optional<double> misratedSince;
    bool misratedReported = false;
    static constexpr double misratedSeconds = 1;

    bool winOpen = false;
    int winPayments = 0;

    int advertsWatched = 0;
    int advertsClosedEarly = 0;
    int winsPaid = 0;
};

}  // namespace tarnline::drive
