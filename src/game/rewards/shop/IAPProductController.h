#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What one portion of cash is worth in each league. The shop, the calendar and the renewable items all pay by it.
class IAPProductController : public UniqueAsset<IAPProductController> {
public:
    static constexpr std::string_view resourcePath = "ProductController";

    void Describe(Fields& fields) override;

    /// A league past the end of its table is worth as much as the last one.
    double GetCashByLeagueID(int leagueID) const;
    /// In the highest main league reached, or in the event league while one is current.
    double GetCurrentCash() const;

private:
    /// By the id of a main league.
    std::vector<double> cashSystem;
    /// From the first event league on.
    std::vector<double> eventCashSystem;
    /// The same, for a player whose upgrades are far advanced.
    std::vector<double> eventCashSystemv2;
};

}  // namespace tarnline
