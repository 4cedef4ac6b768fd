/*
 * Declares the tabs of the customization menu and the row that holds them. A tab carries a type
 * and two colours; the row finds tabs by that type to show or hide them.
 */
#pragma once

#include "game/Prelude.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

/// One tab of the customization menu.
class NavigationButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Inside the class this member hides the enum of the same name, which is why the type is
    // qualified here.
    tarnline::CustomizationType CustomizationType = CustomizationType::NONE;

private:
    void OnEnable() override;

    Handle<Image> buttonImage;
    Color defaultColor;
    Color selectedColor;
};

/// The row of tabs.
class Navigator : public Component {
public:
    static inline Handle<Navigator> Instance;

    void Describe(Fields& fields) override { fields("navigationButtons", navigationButtons); }

    void SetNavigationButtonActive(CustomizationType buttonType, bool active);
    void DisableNavigationButton(CustomizationType buttonType) { SetNavigationButtonActive(buttonType, false); }

private:
    void Awake() override;

    std::vector<Handle<NavigationButton>> navigationButtons;
};

}  // namespace tarnline
