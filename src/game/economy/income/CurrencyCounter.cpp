#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/wallet/CurrencyType.h"

namespace tarnline {

/// Shows the wallet's gold, tickets or nitro. It has to be enabled by the time that the wallet is loaded.
class CurrencyCounter : public Component {
public:
    void Describe(Fields& fields) override {
        fields("currency", currency)("label", label);
        fields.Check(currency != CurrencyType::MONEY, "money is counted by a CoinPanel");
    }

private:
    void OnEnable() override {
        Event<int>& total = currency == CurrencyType::GOLD     ? EventManager::OnPublishTotalGold
                            : currency == CurrencyType::TICKET ? EventManager::OnPublishTotalTicket
                                                               : EventManager::OnPublishTotalNos;
        Listen(total, [this](int amount) { label->SetText(CalcUtils::FormatNumber(amount)); });
    }

    CurrencyType currency = CurrencyType::GOLD;
    Handle<Text> label;
};

CONTENT_TYPE(CurrencyCounter);

}  // namespace tarnline
