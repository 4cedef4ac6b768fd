/*
 * Sells a product for gold. A click runs `Trade`, which compares the price with the player's gold
 * and then either asks through `ShopConfirmUI` or goes straight to `Confirm`. `Confirm` grants the
 * rewards through `OnPurchaseComplete` and then takes the price. The purchase flag and the count
 * are stored under the product's `packName`, so buttons whose products share that name share both
 * values.
 */
#include "game/rewards/shop/ShopButtonBase.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/shop/ShopConfirmUI.h"
#include "game/rewards/shop/ShopProductManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline {
namespace {

// Appended to `packName` to form the storage keys: a pack named "a" uses "aShopPKey" and
// "aShopCKey". Changing a suffix cuts players off from what they have stored.
constexpr const char* purchasedSuffix = "ShopPKey";
constexpr const char* countSuffix = "ShopCKey";

}  // namespace

void ShopButtonBase::Describe(Fields& fields) {
    fields("product", product)("buyableType", buyableType)("useConfirmUI", useConfirmUI);
    fields("descriptionText", descriptionText)("priceText", priceText);
}

void ShopButtonBase::Awake() {
    // Must come before `ShowProduct`, which turns this button off for a `SINGLE` product already
    // bought.
    button = GetComponent<Button>();
    ShowProduct();
}

void ShopButtonBase::Start() {
    button->onClick.Add(this, &ShopButtonBase::Trade);
}

void ShopButtonBase::SingleOfferInit(Handle<IAPProductBase> p) {
    product = p;
    ShowProduct();
}

void ShopButtonBase::ShowProduct() {
    if (!product) return;
    if (descriptionText) descriptionText->SetText(product->description);
    if (priceText) priceText->SetText(product->PriceText());
    if (buyableType == BuyableType::SINGLE && IsPurchased()) button->interactable = false;
}

bool ShopButtonBase::IsPurchased() const {
    return product && Prefs::GetInt(product->packName + purchasedSuffix) != 0;
}

void ShopButtonBase::SetIsPurchased(bool purchased) {
    if (product) Prefs::SetInt(product->packName + purchasedSuffix, purchased);
}

int ShopButtonBase::PurchaseCount() const {
    return product ? Prefs::GetInt(product->packName + countSuffix) : 0;
}

void ShopButtonBase::Trade() {
    // The exact price is enough: at a price of 100, 100 gold passes and 99 raises `NotEnoughGold`.
    if (product->priceANDROID > CoinManager::instance->GetGold()) {
        EventManager::instance->NotEnoughGold();
    } else if (useConfirmUI) {
        // The dialog keeps this callback until the player answers, so it holds a handle and checks
        // it instead of counting on the button still being there.
        const auto confirm = [self = Handle(this)] {
            if (self) self->Confirm();
        };
        ShopConfirmUI::instance->OpenConfirmUi(product, confirm, ConfirmTitle(), ConfirmShowsTime());
    } else {
        Confirm();
    }
}

void ShopButtonBase::Confirm() {
    OnPurchaseComplete();
    // Spending is an `AddGold` of a negative amount. `ShopScreenAnimations` flies icons for
    // positive amounts only, so a payment shows none.
    EventManager::instance->AddGold(-SaturatingCast(product->priceANDROID));
}

void ShopButtonBase::OnPurchaseComplete() {
    if (!product) return;
    SetIsPurchased(true);
    // Adding 1.0 makes the sum a double, so a count at the top of `int` is clamped by the cast and
    // does not overflow.
    Prefs::SetInt(product->packName + countSuffix, SaturatingCast(PurchaseCount() + 1.0));
    if (buyableType == BuyableType::SINGLE) button->interactable = false;
    ShopProductManager::instance->OnPurchaseComplete(product->rewards);

    AnalyticsDataContainer::ValueChanged(DataTypes::ProductType, product->gaEventName);
    AnalyticsManager::Instance->CreateByteBrewCustomEvent("transaction",
                                                          AnalyticsManager::WithStanding(DataTypes::ProductType));
}

}  // namespace tarnline
