/*
 * Links the customization tabs to the menu's change event. A click sends the tab's type to the
 * menu, and each tab picks its colour when a change is announced, whatever caused it. Navigator
 * shows or hides tabs by their type.
 */
#include "game/garage/customization/menu/Navigator.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/customization/menu/CustomizationMenu.h"

namespace tarnline {

CONTENT_TYPE(NavigationButton);
CONTENT_TYPE(Navigator);

void NavigationButton::Describe(Fields& fields) {
    fields("CustomizationType", CustomizationType)("buttonImage", buttonImage);
    fields("defaultColor", defaultColor)("selectedColor", selectedColor);
}

void NavigationButton::OnEnable() {
    Listen(GetComponent<Button>()->onClick, [this] { CustomizationMenu::ChangeMenuEvent(CustomizationType, 0); });
    Listen(CustomizationMenu::OnChangeMenu, [this](tarnline::CustomizationType shown, int) {
        buttonImage->color = shown == CustomizationType ? selectedColor : defaultColor;
    });
}

void Navigator::Awake() {
    // The first one to wake keeps the slot; a later one removes itself.
    if (Instance) return Destroy(this);
    Instance = this;
}

void Navigator::SetNavigationButtonActive(CustomizationType buttonType, bool active) {
    // Goes through the whole list, so tabs that share a type are switched together.
    for (const auto& button : navigationButtons) {
        if (button->CustomizationType == buttonType) button->gameObject->SetActive(active);
    }
}

}  // namespace tarnline
