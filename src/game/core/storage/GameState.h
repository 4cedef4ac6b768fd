#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tarnline {

/// The progress record.
struct GameState : std::enable_shared_from_this<GameState> {
    int level = 0;
    float coin = 0;
    /// The main money, as `CalcUtils::DoubleToString` writes it. A record stored without it has none, and is stored
    /// again without it; an empty text is kept as one.
    std::optional<std::string> moneyPrefSave;
    int gold = 0;
    int rewardedTicket = 0;
    int nos = 0;

    void Describe(auto& fields) {
        fields("level", level)("coin", coin)("moneyPrefSave", moneyPrefSave);
        fields("gold", gold)("rewardedTicket", rewardedTicket)("nos", nos);
    }
};

}  // namespace tarnline
