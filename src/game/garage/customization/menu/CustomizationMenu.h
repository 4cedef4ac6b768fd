#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/garage/customization/CardType.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

class Catalogue;
class CustomizationButton;
class CustomizationItemBase;

/// The strip of item buttons for one tab at a time.
class CustomizationMenu : public Component {
public:
    static inline Handle<CustomizationMenu> Instance;

    /// A tab was chosen.
    static inline Event<CustomizationType, int> OnChangeMenu;
    static inline Event<> OnCheckBuyButtonStatus;
    static void ChangeMenuEvent(CustomizationType type, int id) { OnChangeMenu(type, id); }
    static void CheckBuyButtonStatus() { OnCheckBuyButtonStatus(); }

    void Describe(Fields& fields) override;

    /// Takes back what is previewed and builds that tab, unless it is the one built.
    void ChangeMenu(CustomizationType type, int curId);
    void ReloadMenu() { ChangeMenu(currentMenuType, 0); }
    /// Has the car show its equipped items again, if the shown tab is open.
    void ResetAllItems();
    /// Equips the previewed item of the shown tab.
    void BuyItem();
    /// Says how the tapped item unlocks. An empty text clears it.
    void SetLockedItemInfoText(std::string_view info);
    /// Shows the tab's title, and whether it is still locked.
    void SetTabAvailability();
    /// Adds a button that stands for the league's default, with the looks of that or of the catalogue's first item.
    void BuildDefault(Catalogue& catalogue, bool asFirstItem);
    /// The section that the item's button goes in.
    static CardType GetCurrentCard(const CustomizationItemBase& item);
    // A menu that folds away, and one of whole cars, would start here; this menu has neither.
    void MenuToggler() {}
    void BuildCarMenu() {}

    /// `NONE` while the menu is closed.
    CustomizationType LatestActiveMenuType = CustomizationType::NONE;
    /// The available item that was previewed last.
    Handle<CustomizationItemBase> selectedItem;

private:
    /// The title and the lock text stand elsewhere when the switch between tuning and customization is shown.
    struct Captions {
        void Describe(Fields& fields);

        Handle<Text> panelName;
        Handle<RectTransform> infoRect;
        Handle<Text> lockedItemInfoText;
        Handle<GameObject> lockedInfoImage;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void ResetMenu() { ChangeMenuEvent(latestActiveMenuTemp, 0); }
    void ScreenChangedAdapter(UIScreenType screen);
    /// Does nothing while the menu is closed.
    void Rebuild();

    void DestroyMenu();
    void BuildCustomizationMenu();
    void CreateButton(Handle<CustomizationItemBase> item, int id, bool isCurrent, bool isDefault);
    void LocateCurrent();

    Handle<RectTransform> ContentTransform;
    /// By `CardType`.
    std::array<Handle<RectTransform>, 2> sections;
    Handle<GameObject> lockedPanel;
    Handle<Text> lockedPanelInfoText;
    Captions captions;
    Captions captionsA;

    std::vector<Handle<CustomizationButton>> buttonList;
    CustomizationType currentMenuType = CustomizationType::NONE;
    /// The tab to build again when the garage's screen returns.
    CustomizationType latestActiveMenuTemp = CustomizationType::NONE;
};

}  // namespace tarnline
