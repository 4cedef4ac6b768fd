/*
 * Registers the shop's gold products and describes their fields, with checks on the values that
 * the shop relies on.
 */
#include "game/rewards/shop/IAPProductBase.h"

#include "game/core/text/NumberText.h"

namespace tarnline {

CONTENT_TYPE(IAPProduct);
CONTENT_TYPE(IAPProductPack);
CONTENT_TYPE(IAPTimerProduct);

void IAPProductBase::Describe(Fields& fields) {
    fields("packName", packName)("description", description)("productIconPrefab", productIconPrefab);
    fields("priceType", priceType)("priceANDROID", priceANDROID)("oldPriceANDROID", oldPriceANDROID);
    fields("rewards", rewards)("gaEventName", gaEventName);
    fields.Check(!packName.empty(), "needs a packName");
    fields.Check(priceANDROID >= 0, "the price must not be negative");
}

std::string IAPProductBase::PriceText() const {
    // The pattern shows no decimals, so a fractional price is not visible in the text.
    return FormatPattern(priceANDROID, "0");
}

void IAPTimerProduct::Describe(Fields& fields) {
    // The base call brings in the shared fields along with their checks on name and price.
    IAPProductBase::Describe(fields);
    fields("time", time);
    fields.Check(time > 0, "a boost must last at least a minute");
}

}  // namespace tarnline
