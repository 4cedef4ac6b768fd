// The small parts of the customization menu, which only content names.

#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/garage/customization/CardType.h"
#include "game/garage/customization/menu/CustomizationMenu.h"

namespace tarnline {
namespace {

/// The heading of a section of the strip.
class TierItem : public Component {
public:
    void Describe(Fields& fields) override { fields("CardType", cardType)("text", text); }

private:
    static constexpr float fontSize = 45;

    void Awake() override { Refresh(); }
    void OnEnable() override { Listen(CustomizationMenu::OnChangeMenu, &TierItem::Refresh); }

    void Refresh() {
        text->SetFontSize(fontSize);
        text->SetText(EnumName(cardType));
    }

    CardType cardType = CardType::COMMON;
    Handle<Text> text;
};

class ToggleObject : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("CanvasHandler", this, &ToggleObject::CanvasHandler); }
    void CanvasHandler(bool status) { GetComponent<CanvasGroup>()->SetShown(status); }
};

/// Shows while the chosen item is one that this league's car has never worn before.
class BuyItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("moneyItem", moneyItem)("cardItem", cardItem)("definerText", definerText)("moneyText", moneyText);
        fields("cardValueText", cardValueText)("card", card)("icon", icon);
    }

    // The price's parts, for a layout that shows them; the rule below needs none of them.
    Handle<ToggleObject> moneyItem;
    Handle<ToggleObject> cardItem;
    Handle<Text> definerText;
    Handle<Text> moneyText;
    Handle<Text> cardValueText;
    Handle<Image> card;
    Handle<Image> icon;
    Handle<Text> currentTextObject;

private:
    void OnEnable() override {
        Listen(EventManager::OnDummyItemSeleceted, [this](Handle<CustomizationItemBase>, bool isUnlocked, bool) {
            currentTextObject = cardValueText;
            GetComponent<CanvasGroup>()->alpha = isUnlocked ? 0.0f : 1.0f;
        });
    }
};

/// For developers: the O key gives tickets.
class TicketBuyer : public Component {
    static constexpr int ticketsPerPress = 100;

    void Update() override {
        if (Input::KeyPressed(Key::O)) EventManager::instance->AddTicket(ticketsPerPress);
    }
};

}  // namespace

CONTENT_TYPE(TierItem);
CONTENT_TYPE(BuyItem);
CONTENT_TYPE(ToggleObject);
CONTENT_TYPE(TicketBuyer);

}  // namespace tarnline
