#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {

/// The gold counter of the top bar. A tap opens the shop at its gold section.
class GoldPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields("goldButton", goldButton)("goldText", goldText);
        fields("interactiveScreens", interactiveScreens)("goldPanelArea", goldPanelArea);
    }

    void GoldButton() {
        UIEventManager::instance->OpenShopScreen();
        Invoke(&GoldPanel::GoldAreaInvoker, scrollDelay);
    }

private:
    static constexpr float scrollDelay = 0.33f;

    void OnEnable() override {
        if (CoinManager::instance) ShowGold(CoinManager::instance->GetGold());
        Listen(EventManager::OnPublishTotalGold, &GoldPanel::ShowGold);
        Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
            if (goldButton) goldButton->interactable = std::ranges::count(interactiveScreens, screen) != 0;
        });
    }

    void Start() override {
        if (goldButton) goldButton->onClick.Add(this, &GoldPanel::GoldButton);
        if (goldPanelArea) goldPanelArea->Initialize();
    }

    void ShowGold(int total) {
        if (goldText) goldText->SetText(std::to_string(total));
    }

    void GoldAreaInvoker() { EventManager::instance->NotEnoughGold(); }

    Handle<Button> goldButton;
    Handle<Text> goldText;
    /// The shop closes to the garage, so list no screen that must be finished first.
    std::vector<UIScreenType> interactiveScreens;
    Handle<UIDynamicArea> goldPanelArea;
};

CONTENT_TYPE(GoldPanel);

}  // namespace tarnline
