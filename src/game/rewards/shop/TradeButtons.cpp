/*
 * Defines the concrete shop buttons, which share the trade in `ShopButtonBase` and differ in what
 * they display. The cash that `ExchangeShopButton` sells depends on the league, so its label is
 * worked out again at the start, when a league loads and when the shop opens.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/rewards/shop/IAPProductController.h"
#include "game/rewards/shop/ShopButtonBase.h"

namespace tarnline {

/// Sells any product, under its description.
class TradeButton : public ShopButtonBase {};

/// Sells a booster, under its name.
class ShopBoosterButton : public ShopButtonBase {
    // `ShopConfirmUI` replaces an empty title with the product's `packName`.
    std::string ConfirmTitle() const override { return {}; }
};

/// Sells cash, and shows what that comes to in the player's league.
class ExchangeShopButton : public ShopButtonBase {
public:
    void Describe(Fields& fields) override {
        ShopButtonBase::Describe(fields);
        fields("moneyImage", moneyImage);
    }

    void SetReward() {
        // Without a league manager the label keeps its text until a later event calls this again.
        if (!LeagueManager::instance) return;
        rewardedMoney = IAPProductController::Instance()->GetCurrentCash();
        descriptionText->SetText(CalcUtils::FormatNumber(rewardedMoney));
    }

    /// The cash amount last shown.
    double rewardedMoney = 0;

private:
    void OnEnable() override {
        Listen(EventManager::OnLeagueLoaded, &ExchangeShopButton::SetReward);
        Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { moneyImage->sprite = sprite; });
        Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
            if (screen == UIScreenType::SHOP) SetReward();
        });
    }

    void Start() override {
        // Hooks up the click; without this call the button would not trade.
        ShopButtonBase::Start();
        SetReward();
    }

    std::string ConfirmTitle() const override {
        // Worked out at the click and not taken from `rewardedMoney`, which is 0 until `SetReward`
        // has got past its check.
        return CalcUtils::FormatNumber(IAPProductController::Instance()->GetCurrentCash());
    }

    Handle<Image> moneyImage;
};

CONTENT_TYPE(TradeButton);
CONTENT_TYPE(ShopBoosterButton);
CONTENT_TYPE(ExchangeShopButton);

}  // namespace tarnline
