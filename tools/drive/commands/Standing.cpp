// Where the player stands: the wallet, the upgrades, and the screen that is up.

#include "drive/Vocabulary.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/upgrades/UpgradeStateSaver.h"
#include "game/economy/wallet/CoinManager.h"

namespace tarnline::drive {
namespace {

/// While the game boots there is nothing to read yet, and a journey may be waiting for just that.
template <class Read>
Reading OfWallet(Read read) {
    return [read](Driver&) -> Value { return CoinManager::instance ? std::invoke(read, *CoinManager::instance) : 0; };
}

Reading LevelOf(UpgradeTypes type) {
    return [type](Driver&) { return UpgradeStateSaver::Instance ? UpgradeSettings::GetData().Find(type)->level : 0; };
}

const NamedValue money("money", OfWallet(&CoinManager::GetCoin));
const NamedValue gold("gold", OfWallet(&CoinManager::gold));
const NamedValue tickets("tickets", OfWallet(&CoinManager::ticket));
const NamedValue nitro("nitro", OfWallet(&CoinManager::nos));

const NamedValue powerLevel("power-level", LevelOf(UpgradeTypes::Power));
const NamedValue incomeLevel("income-level", LevelOf(UpgradeTypes::Income));
const NamedValue staminaLevel("stamina-level", LevelOf(UpgradeTypes::Stamina));

const NamedValue screen("screen", [](Driver&) {
    return EnumName(UIEventManager::instance ? UIEventManager::instance->GetCurrentScreen() : UIScreenType::LOADING);
});

}  // namespace
}  // namespace tarnline::drive
