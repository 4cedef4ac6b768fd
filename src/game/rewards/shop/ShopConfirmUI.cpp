/*
 * Shows a dialog that holds one pending action. `OpenConfirmUi` fills in the product, fades the
 * dialog in and stores the action; `ConfirmButton` runs it and then closes through `CancelButton`,
 * which drops it. `CloseAtOnce` hides the dialog without a fade, at the start and on each change
 * to the shop screen. Opening and closing both pass through `SetOpen`, which ends a running fade
 * before input is switched.
 */
#include "game/rewards/shop/ShopConfirmUI.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {
namespace {

constexpr float fadeInSeconds = 0.25f;
constexpr float fadeOutSeconds = 0.4f;
constexpr float fadeOutDelay = 0.1f;

}  // namespace

CONTENT_TYPE(ShopConfirmUI);

void ShopConfirmUI::Describe(Fields& fields) {
    fields("cancelButton", cancelButton)("confirmButton", confirmButton)("itemImage", itemImage);
    fields("itemName", itemName)("priceText", priceText)("timerText", timerText)("priceImage", priceImage);
}

void ShopConfirmUI::Awake() {
    if (!instance) instance = this;
    canvasGroup = GetComponent<CanvasGroup>();
    dynamicArea = GetComponentInChildren<UIDynamicArea>();
}

void ShopConfirmUI::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
        if (screen == UIScreenType::SHOP) CloseAtOnce();
    });
}

void ShopConfirmUI::Start() {
    cancelButton->onClick.Add(this, &ShopConfirmUI::CancelButton);
    confirmButton->onClick.Add(this, &ShopConfirmUI::ConfirmButton);
    CloseAtOnce();
}

void ShopConfirmUI::OpenConfirmUi(Handle<IAPProductBase> product, std::function<void()> action, std::string_view header,
                                  bool timer) {
    SetOpen(true);
    tween::Fade(canvasGroup, 1, fadeInSeconds).SetEase(Ease::Linear);
    dynamicArea->Show();

    timerText->gameObject->SetActive(timer);
    // `timer` may be true only for an `IAPTimerProduct`, since the result of the cast is used
    // unchecked.
    if (timer) timerText->SetText(product.As<IAPTimerProduct>()->TimeText());
    priceImage->gameObject->SetActive(true);
    priceText->SetText(product->PriceText());
    itemName->SetText(header.empty() ? product->packName : header);
    ShowIcon(product->productIconPrefab);
    currentAction = std::move(action);
}

void ShopConfirmUI::ShowIcon(Handle<GameObject> original) {
    // The last product's icon goes first, even when the new product has no prefab; the picture
    // then stays empty.
    Destroy(icon);
    if (!original) return;
    icon = Instantiate(original, itemImage->transform);
    // Overrides the prefab's own scale and offset, so that icons sit alike in `itemImage`.
    icon->transform->SetLocalScale(Vec3(1));
    icon->GetComponent<RectTransform>()->SetAnchoredPosition({});
}

void ShopConfirmUI::ConfirmButton() {
    // Has to run before `CancelButton`, which clears it. The check matters because calling an
    // empty `std::function` throws.
    if (currentAction) currentAction();
    CancelButton();
}

void ShopConfirmUI::CancelButton() {
    // Input stops at once, while the picture takes 0.1 + 0.4 = 0.5 seconds to disappear.
    SetOpen(false);
    dynamicArea->Hide();
    tween::Fade(canvasGroup, 0, fadeOutSeconds).SetDelay(fadeOutDelay);
    currentAction = {};
}

void ShopConfirmUI::CloseAtOnce() {
    SetOpen(false);
    canvasGroup->alpha = 0;
    dynamicArea->Initialize();
}

void ShopConfirmUI::SetOpen(bool open) {
    // A fade-out that outlasted the next fade-in would leave an unseen dialog over the shop.
    tween::Kill(canvasGroup);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = open;
}

}  // namespace tarnline
