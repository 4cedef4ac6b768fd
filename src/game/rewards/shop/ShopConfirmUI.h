#pragma once

#include "game/rewards/shop/IAPProductBase.h"

namespace tarnline {

class UIDynamicArea;

/// Asks before gold is spent.
class ShopConfirmUI : public Component {
public:
    static inline Handle<ShopConfirmUI> instance;

    void Describe(Fields& fields) override;

    /// With an empty `header` it shows the product's name. `timer` adds the length of a boost.
    void OpenConfirmUi(Handle<IAPProductBase> product, std::function<void()> action, std::string_view header,
                       bool timer);
    void CancelButton();
    void ConfirmButton();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ShowIcon(Handle<GameObject> original);
    void SetOpen(bool open);
    void CloseAtOnce();

    Handle<Button> cancelButton;
    Handle<Button> confirmButton;
    /// Holds the product's picture.
    Handle<Image> itemImage;
    Handle<Text> itemName;
    Handle<Text> priceText;
    Handle<Text> timerText;
    Handle<Image> priceImage;

    Handle<CanvasGroup> canvasGroup;
    Handle<UIDynamicArea> dynamicArea;
    Handle<GameObject> icon;
    std::function<void()> currentAction;
};

}  // namespace tarnline
