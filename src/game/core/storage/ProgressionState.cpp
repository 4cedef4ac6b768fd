/*
 * Supplies the first-run values, the money conversion and the publishing of the progress record.
 * An update before the first load makes Held load it, so listeners get the stored values before
 * the new one is written.
 */
#include "game/core/storage/ProgressionState.h"

#include "game/core/events/PubSub.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/util/Logger.h"

namespace tarnline {

CONTENT_TYPE(ProgressionState);

void ProgressionState::Describe(Fields& fields) {
    SubjectBase::Describe(fields);
    fields("initialCoin", initialCoin)("initialMoney", initialMoney)("initialGold", initialGold);
    fields("initialRewardedTicket", initialRewardedTicket)("initialNos", initialNos);
}

// The argument's type picks the field: a double is stored as text in moneyPrefSave, a float goes
// to coin, and an int is ambiguous and does not compile.
void ProgressionState::UpdateCoin(double coin) {
    Store(&GameState::moneyPrefSave, std::optional(CalcUtils::DoubleToString(coin)));
}

void ProgressionState::ZeroizeData() {
    const auto first = std::make_shared<GameState>();
    first->level = 1;
    first->coin = static_cast<float>(initialCoin);
    first->moneyPrefSave = initialMoney;
    first->gold = initialGold;
    first->rewardedTicket = initialRewardedTicket;
    first->nos = initialNos;
    UpdateData(first);
}

void ProgressionState::OnLoadComplete() {
    const std::shared_ptr<GameState> loaded = GetData();
    Logger::LogSuccess(
        fmt::format("[Prefs] Level :{}  Coin :{} Load and Publish!", loaded->level, GeneralText(loaded->coin)));
    PubSub::Publish(*loaded);
}

}  // namespace tarnline
