/*
 * Walks the states of a save in pairs and checks that goods and payment changed in the same
 * commit. For each pair, `Between` sums up in a `Movement` what the commit did to the balances.
 * `Check` then sorts the keys of that commit by their spelling into kinds of deal, and holds each
 * against that movement. The broken rules are returned for one ledger, while the count of commits
 * and the tallies of deals add up in the `Audit` from call to call.
 */
#include "drive/Purchases.h"

#include <regex>

#include <fmt/format.h>

#include "engine/storage/Xml.h"
#include "game/core/storage/GameState.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/upgrades/UpgradeState.h"

namespace tarnline::drive {

using namespace engine;

namespace {

// The keys, as the game spells them.
constexpr std::string_view progressKey = "GameState";
constexpr std::string_view advertsWatchedKey = "TRCKQVNSS";
// Some players' first rewarded adverts are interstitials.
constexpr std::string_view interstitialsKey = "Analytics_InterstitialCount";
constexpr std::string_view daysClaimedKey = "LCKQVN";
constexpr std::string_view unpaidKey = "UnpaidMoney";
// Doubles are 16384 apart at this size, so a smaller sum may leave the balance as it was.
constexpr double hugeBalance = 1e20;
// These patterns are used with `regex_match`, so the whole key must fit. That keeps upgrades and
// wins apart, as the small letters of "Upgr" do not fit `[A-Z]+`. A key that ends in "FTOKey" does
// fit the pattern of the wins, and `Check` leaves it out by hand.
const std::regex upgradesKey("League[A-Z]+UpgrKey");
const std::regex winsKey("League[A-Z]+Key");
const std::regex eventMoneyKey("LeagueMQVN[0-9]+");
const std::regex tuningsKey(".+QuestsCompletedQuestCount");
const std::regex tradesKey(".+ShopCKey");
const std::regex looksKey("Unlocked_.+");

/// Prices are worked out in doubles and stored as text, so a price is paid to within a millionth of itself, and a
/// balance moves in steps of its own size: at 1e25 a sum of a billion is lost in the rounding.
bool SameAmount(double paid, double price, double balance) {
    // The first part follows the price and never falls below 1e-6, so that a price of 0 has some
    // slack too. The second follows the balance: at 1e25 it allows 1e13, which covers a lost
    // billion.
    return std::abs(paid - price) <= 1e-6 * std::max(1.0, std::abs(price)) + 1e-12 * std::abs(balance);
}

// Empty when the key is absent, holds something other than text, or holds text that does not
// parse. Callers then skip the comparison instead of reporting a fault.
template <class Record>
std::optional<Record> Parsed(const SpelledValues& state, const std::string& key) {
    const auto found = state.find(key);
    if (found == state.end()) return std::nullopt;
    const StoredValue value = Unspell(found->second);
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return std::nullopt;
    try {
        return FromXml<Record>(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Reads only values stored as an `int`; one of another type counts as absent.
std::optional<int> Whole(const SpelledValues& state, std::string_view key) {
    const auto found = state.find(key);
    if (found == state.end()) return std::nullopt;
    const StoredValue value = Unspell(found->second);
    const int* whole = std::get_if<int>(&value);
    return whole ? std::optional(*whole) : std::nullopt;
}

// Event money is stored as text, unlike the counts that `Whole` reads.
std::optional<double> Amount(const SpelledValues& state, std::string_view key) {
    const auto found = state.find(key);
    if (found == state.end()) return std::nullopt;
    const StoredValue value = Unspell(found->second);
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(CalcUtils::StringToDouble(*text)) : std::nullopt;
}

/// A wallet's balance before a commit, and what the commit did to it.
struct Change {
    double before = 0;
    // Negative when money was spent: from 500 to 380 it is -120.
    double by = 0;
};

/// What one commit did to the balances.
struct Movement {
    /// The main money's, and each event league's.
    std::vector<Change> money;
    // After minus before, for this and the next two. They stay 0 when the progress can't be read
    // on both sides.
    int gold = 0;
    int tickets = 0;
    int nitro = 0;
    bool advertWatched = false;

    // One wallet alone must have fallen by the price; falls in several are not added up.
    bool Spent(double price) const {
        return std::ranges::any_of(money, [&](Change change) { return SameAmount(-change.by, price, change.before); });
    }
    /// At least that much: a drift may pay in the same frame.
    bool Credited(double amount) const {
        // The second test lets a credit fall short by the rounding: 999.9995 still pays a debt of
        // 1000.
        return std::ranges::any_of(
            money, [&](Change change) { return change.by >= amount || SameAmount(change.by, amount, change.before); });
    }
    // Looks at money alone. Gold and tickets are judged apart, by their sign.
    bool AnySpent() const {
        return std::ranges::any_of(money, [](Change change) { return change.by < 0; });
    }
    bool AnyEarned() const {
        return std::ranges::any_of(money, [](Change change) { return change.by > 0; }) || gold > 0 || tickets > 0 ||
               nitro > 0;
    }
    /// By an advert, or a ticket in its place.
    bool PaidOtherwise() const { return advertWatched || tickets < 0; }
    /// So rich that a gift of a few days' income may be less than one step of the balance, and be lost in the rounding.
    bool BeyondGifts() const {
        return std::ranges::any_of(money, [](Change change) { return std::abs(change.before) >= hugeBalance; });
    }
};

/// An absent count is a count of none.
bool Rose(const SpelledValues& before, const SpelledValues& after, const std::string& key) {
    // A count that falls or stays is no deal, and a rise by several counts as one.
    return Whole(after, key).value_or(0) > Whole(before, key).value_or(0);
}

Movement Between(const SpelledValues& before, const SpelledValues& after, const std::vector<std::string>& keys) {
    Movement movement;
    const auto progressBefore = Parsed<GameState>(before, std::string(progressKey));
    const auto progressAfter = Parsed<GameState>(after, std::string(progressKey));
    if (progressBefore && progressAfter) {
        const double money = CalcUtils::StringToDouble(progressBefore->moneyPrefSave);
        movement.money.push_back({money, CalcUtils::StringToDouble(progressAfter->moneyPrefSave) - money});
        movement.gold = progressAfter->gold - progressBefore->gold;
        movement.tickets = progressAfter->rewardedTicket - progressBefore->rewardedTicket;
        movement.nitro = progressAfter->nos - progressBefore->nos;
    }
    for (const std::string& key : keys) {
        // Only the event wallets that this commit wrote are compared. One that is absent on either
        // side counts as 0 there.
        if (!std::regex_match(key, eventMoneyKey)) continue;
        const double money = Amount(before, key).value_or(0);
        movement.money.push_back({money, Amount(after, key).value_or(0) - money});
    }
    movement.advertWatched =
        Rose(before, after, std::string(advertsWatchedKey)) || Rose(before, after, std::string(interstitialsKey));
    return movement;
}

}  // namespace

std::vector<std::string> Audit::Check(const Ledger& ledger) {
    std::vector<std::string> broken;
    // State 0 is only the starting point, so three states make two commits. `committed` runs
    // parallel to `states`, and its entry 0 is not read.
    for (size_t index = 1; index < ledger.states.size(); ++index) {
        ++commits;
        const SpelledValues& before = ledger.states[index - 1];
        const SpelledValues& after = ledger.states[index];
        const std::vector<std::string>& keys = ledger.committed[index];
        const Movement movement = Between(before, after, keys);
        const auto fail = [&](const std::string& what) { broken.push_back(fmt::format("commit {}: {}", index, what)); };

        // Set by any deal that may cost money or gold. The checks after the loop need it, so they
        // must wait until every key has been seen.
        bool bought = false;
        for (const std::string& key : keys) {
            if (std::regex_match(key, upgradesKey)) {
                auto old = Parsed<UpgradeState>(before, key);
                auto now = Parsed<UpgradeState>(after, key);
                // Without a record on both sides there is no level to compare, as when the key is
                // first written.
                if (!old || !now) continue;
                for (const UpgradeTypes type : {UpgradeTypes::Income, UpgradeTypes::Power, UpgradeTypes::Stamina}) {
                    const UpgradeBase& was = *old->Find(type);
                    // Only a rise by exactly one level is judged; a jump from 3 to 5 is passed
                    // over.
                    if (now->Find(type)->level != was.level + 1) continue;
                    // An advert's price is not stored, and a bonus pays levels: a level that no money paid for is free.
                    if (!movement.AnySpent()) {
                        ++seen[movement.PaidOtherwise() ? "levels_for_adverts" : "free_levels"];
                        continue;
                    }
                    ++seen["upgrades"];
                    bought = true;
                    // The price comes from the state before the commit, and is held against a
                    // wallet's whole change.
                    if (!movement.Spent(was.cost)) {
                        fail(fmt::format("a level of {} in {} was paid for with another sum than its price of {}",
                                         EnumName(type), key, was.cost));
                    }
                }
            } else if (std::regex_match(key, tuningsKey) && Rose(before, after, key)) {
                ++seen["tunings"];
                bought = true;
                // No price is looked up here: any money spent, an advert or a ticket will do.
                if (!movement.AnySpent() && !movement.PaidOtherwise())
                    fail("a tuning was had without its price: " + key);
            } else if (std::regex_match(key, winsKey) && !key.ends_with("FTOKey") && Rose(before, after, key)) {
                ++seen["wins"];
                // A win may be paid later. While the unpaid sum is in the save the reward is not
                // lost, and the commit that removes it is checked below.
                const bool owed = after.contains(unpaidKey);
                if (!movement.AnyEarned() && !owed) fail("a race was won and not paid: " + key);
            } else if (std::regex_match(key, tradesKey) && Rose(before, after, key)) {
                ++seen["trades"];
                bought = true;
                // Any fall in gold is enough, as the item's price is not compared.
                if (movement.gold >= 0 && !movement.PaidOtherwise())
                    fail("a shop item was had without its gold: " + key);
            } else if (std::regex_match(key, looksKey) && Whole(after, key) == 1 && Whole(before, key) != 1) {
                // Only counted: a look needs no payment here, and does not account for money or
                // gold that was spent.
                ++seen["looks"];
            } else if (key == daysClaimedKey && Rose(before, after, key)) {
                // With such a balance a missing gift can't be told from a rounded one, so it is
                // tallied apart and not reported.
                if (!movement.AnyEarned() && movement.BeyondGifts()) {
                    ++seen["gifts_lost_in_rounding"];
                    continue;
                }
                ++seen["gifts"];
                if (!movement.AnyEarned()) fail("a daily gift was claimed and not given");
            } else if (key == unpaidKey && !after.contains(key)) {
                ++seen["credits"];
                // The debt is gone from the state after, so its size is read from the one before.
                // It must reach a wallet in the very commit that drops it.
                const double owed = Amount(before, unpaidKey).value_or(0);
                if (!movement.Credited(owed)) fail(fmt::format("{} that was owed was forgotten and not paid", owed));
            }
        }
        // A commit that writes this key may lower the money with nothing bought. Gold has no such
        // exception.
        const bool moved = std::ranges::find(keys, "PlayerCurrentLeague") != keys.end();
        if (movement.AnySpent() && !bought && !moved) fail("money was spent on nothing");
        if (movement.gold < 0 && !bought) fail("gold was spent on nothing");
    }
    return broken;
}

nlohmann::ordered_json Audit::Seen() const {
    // Starts as an object, so that an audit that saw no deals gives `{}` and not null. Kinds that
    // were never seen are left out.
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : seen) report[kind] = count;
    return report;
}

}  // namespace tarnline::drive
