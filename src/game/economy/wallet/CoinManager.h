#pragma once

#include "game/Prelude.h"

namespace tarnline {

class ProgressionState;
struct GameState;

/// The wallet. Changes arrive as events of the hub and are answered with the new totals; each is stored at once.
///
/// To spend, test `GetCoin` against the price and raise `AddCoin` with its negative: the wallet never refuses.
/// An event league has money of its own, and while one is current the main money is left alone.
class CoinManager : public Component {
public:
    static inline Handle<CoinManager> instance;

    /// What can be spent here and now.
    double GetCoin() const;
    double GetLeagueMoney() const { return money; }
    /// The current league's own money, as it is stored; meant for an event league.
    static double EventMoney();
    int GetGold() const { return gold; }
    /// Null until the progress record is loaded.
    const std::shared_ptr<GameState>& GetGameState() const { return gameState; }
    /// Earned less spent, since the last next-level or restart request.
    double GetCollectedCoinInLevel() const { return CollectedCoin; }

    /// To the main money, whichever league is current.
    void AddLeagueMoney(double value);
    /// To the current league's own money.
    void AddEventMoney(double toAdd);

    // To be read only.
    double money = 0;
    int gold = 0;
    int ticket = 0;
    int nos = 0;

private:
    void Awake() override;
    void OnEnable() override;

    void LoadBalances();
    void FetchGameState(GameState& record);
    void AddCoin(double value, bool anim);
    void RemoveCoin(double value);
    void EventManager_OnAddGold(int toAdd);
    void EventManager_OnNextLevel() { CollectedCoin = 0; }
    void EventManager_OnGameRestart() { CollectedCoin = 0; }
    void EventManager_OnAddTicket(int toAdd);
    void EventManager_OnAddNos(int toAdd);

    std::shared_ptr<GameState> gameState;
    Handle<ProgressionState> progressionState;
    double CollectedCoin = 0;
};

}  // namespace tarnline
