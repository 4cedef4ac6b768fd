#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/shop/CountingLabel.h"

namespace tarnline {
namespace {

constexpr float countSeconds = 0.5f;
// A gain waits for its icons to land.
constexpr float goldGainDelay = 2.5f;
constexpr float moneyGainDelay = 1.2f;

constexpr float scrollSeconds = 0.66f;
constexpr float headerScale = 1.133f;
constexpr float headerSeconds = 0.33f;

template <class Number>
void ShowTotal(CountingLabel<Number>& counter, Number total, float gainDelay) {
    if (UIEventManager::instance && UIEventManager::instance->GetCurrentScreen() == UIScreenType::SHOP) {
        counter.CountTo(total, countSeconds, counter.IsGain(total) ? gainDelay : 0);
    } else {
        counter.Show(total);
    }
}

}  // namespace

/// The shop's counters, and the scroll to its gold section for a player who is short of gold.
class ShopScreen : public Component {
public:
    static inline Handle<ShopScreen> instance;

    void Describe(Fields& fields) override {
        fields("goldText", gold.label)("moneyText", money.label)("ticketText", tickets.label)("nosText", nos.label);
        fields("moneyImage", moneyImage)("closeButton", closeButton);
        fields("scrollViewContent", scrollViewContent)("referenceView", referenceView)("coinsHeader", coinsHeader);
    }

    void CloseButton() { UIEventManager::instance->OpenGameMenu(); }

    void DOMoveGoldPanel() {
        StopScrolling();
        Interface::RebuildLayout(scrollViewContent);
        // The list's window is as tall as the screen allows, and scrolling past its end would only spring back.
        const float view = referenceView.value_or(ScrollWindow()->GetComponent<RectTransform>()->Size().y);
        const float contentGoldY = std::max(0.0f, scrollViewContent->Size().y - view);
        goldPanelTween = tween::AnchorPosY(scrollViewContent, contentGoldY, scrollSeconds)
                             .SetEase(Ease::OutSine)
                             .OnComplete(this, &ShopScreen::HeaderScaleUpDown);
    }

    void HeaderScaleUpDown() {
        scaleTween.Kill();
        scaleTween = ScaleUpDown(coinsHeader, headerScale, headerSeconds);
    }

private:
    void Awake() override {
        if (!instance) instance = this;
    }

    void OnEnable() override {
        Listen(EventManager::OnPublishTotalGold, [this](int total) { ShowTotal(gold, total, goldGainDelay); });
        // The published total may be the main money, which cannot be spent in an event league.
        Listen(EventManager::PublishTotalCoin,
               [this] { ShowTotal(money, CoinManager::instance->GetCoin(), moneyGainDelay); });
        Listen(EventManager::OnPublishTotalTicket, [this](int total) { tickets.Show(total); });
        Listen(EventManager::OnPublishTotalNos, [this](int total) { nos.Show(total); });
        Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { moneyImage->sprite = sprite; });
        Listen(EventManager::OnNotEnoughGold, &ShopScreen::DOMoveGoldPanel);
        Listen(UIEventManager::OnChangeScreen, &ShopScreen::OnChangeScreen);
    }

    void Start() override { closeButton->onClick.Add(this, &ShopScreen::CloseButton); }

    void OnChangeScreen(UIScreenType screen) {
        if (screen != UIScreenType::SHOP) return;
        StopScrolling();
        scrollViewContent->SetAnchoredPosition({scrollViewContent->AnchoredPosition().x, 0});
    }

    Handle<ScrollView> ScrollWindow() const { return scrollViewContent->GetComponentInParent<ScrollView>(); }

    void StopScrolling() {
        goldPanelTween.Kill();
        ScrollWindow()->StopMovement();
    }

    CountingLabel<int> gold;
    CountingLabel<double> money;
    CountingLabel<int> tickets;
    CountingLabel<int> nos;
    Handle<Image> moneyImage;
    Handle<Button> closeButton;
    Handle<RectTransform> scrollViewContent;
    /// The gold section is reached this far from the list's end. `~` means the height of the list's window.
    std::optional<float> referenceView = 923;
    Handle<Transform> coinsHeader;

    Tween goldPanelTween;
    Tween scaleTween;
};

CONTENT_TYPE(ShopScreen);

}  // namespace tarnline
