#pragma once

#include "game/rewards/shop/IAPProductBase.h"

namespace tarnline {

enum class BuyableType { SINGLE, MULTIPLE };

/// A button that trades gold for a product. The kinds differ only in what they show.
class ShopButtonBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SingleOfferInit(Handle<IAPProductBase> p);
    /// Records the purchase and grants its rewards. The gold is the caller's to take.
    virtual void OnPurchaseComplete();
    /// The paid trade. It does not look at the gold again.
    void Confirm();

    // Stored values.
    bool IsPurchased() const;
    void SetIsPurchased(bool purchased);
    int PurchaseCount() const;

    BuyableType buyableType = BuyableType::MULTIPLE;
    bool useConfirmUI = true;

protected:
    void Awake() override;
    void Start() override;

    Handle<IAPProductBase> product;
    Handle<Button> button;
    Handle<Text> descriptionText;

private:
    /// With an empty one, the dialog shows the product's name.
    virtual std::string ConfirmTitle() const { return product->description; }
    virtual bool ConfirmShowsTime() const { return false; }

    void ShowProduct();
    void Trade();

    Handle<Text> priceText;
};

}  // namespace tarnline
