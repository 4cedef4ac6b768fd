// What a race has paid.

#include <cmath>

#include "drive/Vocabulary.h"
#include "game/economy/wallet/CoinManager.h"

namespace tarnline::drive {
namespace {

/// In whole coins: prices leave fractions in the wallet, and their sums are not exact.
const NamedValue moneySince("money-since", [](Words& words) -> Reading {
    return [name = words.Text("the word that the money was remembered as")](Driver& driver) {
        const auto found = driver.remembered.find(name);
        const auto before = found == driver.remembered.end() ? std::nullopt : ParseNumber(found->second);
        if (!before) throw Failure("no number was remembered as \"" + name + "\"");
        return std::round(CoinManager::instance->GetCoin() - *before);
    };
});

}  // namespace
}  // namespace tarnline::drive
