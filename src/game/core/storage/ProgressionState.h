#pragma once

#include "game/core/storage/GameState.h"
#include "game/core/storage/SubjectBase.h"

namespace tarnline {

/// Holds the `GameState`, and publishes it once, when it is loaded. Every update takes a total, and saves.
class ProgressionState : public SubjectBase<GameState> {
public:
    void Describe(Fields& fields) override;

    GameState& GetState() { return Held(); }

    void UpdateRewardedTicket(int ticket) { Store(&GameState::rewardedTicket, ticket); }
    void UpdateNos(int nos) { Store(&GameState::nos, nos); }
    void UpdateGold(int gold) { Store(&GameState::gold, gold); }
    void UpdateLevel(const GameState& newState) { Store(&GameState::level, newState.level); }
    void UpdateCoin(float coin) { Store(&GameState::coin, coin); }
    /// The main money.
    void UpdateCoin(double coin);

private:
    template <class Value>
    void Store(Value GameState::*field, Value value) {
        Held().*field = std::move(value);
        Save();
    }

    void OnLoadComplete() override;
    void ZeroizeData() override;

    int initialCoin = 0;
    std::string initialMoney = "0";
    int initialGold = 0;
    int initialRewardedTicket = 0;
    int initialNos = 0;
};

}  // namespace tarnline
