/*
 * Builds the strip of buttons for the chosen tab, scrolls to the equipped item and shows how a
 * locked one unlocks. Tab changes arrive through OnChangeMenu and run through ChangeMenu, which
 * drops the preview, returns the old buttons to the pool and takes new ones. Three fields steer
 * this: currentMenuType is the tab last built, LatestActiveMenuType the one that counts as open,
 * and latestActiveMenuTemp the one to open again. Both caption layouts get the same texts, though
 * Start shows only one.
 */
#include "game/garage/customization/menu/CustomizationMenu.h"

#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/catalogues/Catalogues.h"
#include "game/garage/customization/menu/CustomizationButton.h"
#include "game/garage/customization/menu/Navigator.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

using enum CustomizationType;

constexpr float resetDelay = 0.5f;
/// From the left of the strip to the middle of the equipped item's button, in buttons.
constexpr float currentButtonPlace = 2;

// Covers the tabs whose enum name is not the title to show; TEXTURE, for instance, reads DECAL.
std::string_view TitleOf(CustomizationType tab) {
    switch (tab) {
        case WHEELCOLOR: return "WHEEL COLOR";
        case WINDOW: return "WINDOW COLOR";
        case TEXTURE: return "DECAL";
        default: return EnumName(tab);
    }
}

}  // namespace

CONTENT_TYPE(CustomizationMenu);

void CustomizationMenu::Captions::Describe(Fields& fields) {
    fields("panelName", panelName)("infoRect", infoRect);
    fields("lockedItemInfoText", lockedItemInfoText)("lockedInfoImage", lockedInfoImage);
}

void CustomizationMenu::Describe(Fields& fields) {
    fields("ContentTransform", ContentTransform)("sections", sections);
    fields("lockedPanel", lockedPanel)("lockedPanelInfoText", lockedPanelInfoText);
    fields("captions", captions)("captionsA", captionsA);
}

void CustomizationMenu::Awake() {
    if (!Instance) Instance = this;
}

void CustomizationMenu::OnEnable() {
    Listen(OnChangeMenu, &CustomizationMenu::ChangeMenu);
    Listen(UIEventManager::OnChangeScreen, &CustomizationMenu::ScreenChangedAdapter);
    // Behind the switch a tuning is bought with the menu still built, and may open the very tab that it shows.
    Listen(EventManager::OnQuestReInit, &CustomizationMenu::Rebuild);
    Listen(EventManager::OnDummyItemSeleceted,
           [this](Handle<CustomizationItemBase> item, bool, bool) { selectedItem = item; });
    // Keeps the neon tab out of event leagues, where BuildCustomizationMenu makes no neon buttons
    // either.
    Listen(EventManager::OnLeagueLoaded,
           [] { Navigator::Instance->SetNavigationButtonActive(NEON, !LeagueManager::IsEventLeague()); });
}

void CustomizationMenu::Start() {
    Invoke(&CustomizationMenu::ResetMenu, resetDelay);
    const Captions* inUse = GeneralSettings::Instance()->tuningButton() ? &captionsA : &captions;
    for (const Captions* layout : {&captions, &captionsA}) {
        layout->panelName->gameObject->SetActive(layout == inUse);
        layout->infoRect->gameObject->SetActive(layout == inUse);
    }
}

void CustomizationMenu::ScreenChangedAdapter(UIScreenType screen) {
    if (screen != UIScreenType::GAME) return ResetAllItems();
    Rebuild();
}

void CustomizationMenu::Rebuild() {
    // Clearing LatestActiveMenuType gets past the early return in ChangeMenu. With WHEEL open, the
    // temp becomes WHEEL and differs from NONE, so the tab is built anew; while the menu is closed
    // both are NONE and ChangeMenu returns.
    latestActiveMenuTemp = std::exchange(LatestActiveMenuType, NONE);
    ResetMenu();
}

void CustomizationMenu::ChangeMenu(CustomizationType type, int) {
    if (type == LatestActiveMenuType) return;
    // Must come before currentMenuType changes, because it resets the tab being left: on the way
    // from PAINT to WHEEL it is the paint that goes back to what is equipped.
    ResetAllItems();
    currentMenuType = type;
    DestroyMenu();
    BuildCustomizationMenu();
    SetTabAvailability();
    LocateCurrent();
    SetLockedItemInfoText("");
    LatestActiveMenuType = latestActiveMenuTemp = type;
}

void CustomizationMenu::ResetAllItems() {
    if (currentMenuType == NONE || !CustomizationManager::Instance->IsTabAvailable(currentMenuType)) return;
    Catalogue::Of(currentMenuType)->ResetSelf();
    // The paint's controller draws the decal.
    if (currentMenuType == TEXTURE) ColorsSO::ResetCurrent();
}

void CustomizationMenu::BuyItem() {
    if (const auto catalogue = Catalogue::Of(currentMenuType)) catalogue->BuyDummyItem();
    // While this tab counts as open, ChangeMenu returns at once, so the buttons and the scroll
    // position stay as they are.
    ReloadMenu();
}

CardType CustomizationMenu::GetCurrentCard(const CustomizationItemBase& item) {
    return item.CardType;
}

void CustomizationMenu::SetLockedItemInfoText(std::string_view info) {
    for (const Captions* layout : {&captions, &captionsA}) {
        layout->lockedItemInfoText->SetText(info);
        layout->lockedInfoImage->SetActive(!info.empty());
        // Comes after the text and the image, since both change what the layout has to fit.
        Interface::RebuildLayout(layout->infoRect);
    }
}

void CustomizationMenu::SetTabAvailability() {
    CustomizationManager::Instance->SetTabAvailability(currentMenuType, lockedPanel, lockedPanelInfoText);
    for (const Captions* layout : {&captions, &captionsA}) layout->panelName->SetText(TitleOf(currentMenuType));
}

void CustomizationMenu::DestroyMenu() {
    for (const auto& button : buttonList) CustomizationMenuButtonPool::Instance->ReturnToPool(button);
    // Without this the next call would return the same buttons to the pool twice.
    buttonList.clear();
}

void CustomizationMenu::BuildCustomizationMenu() {
    const Handle<Catalogue> catalogue = Catalogue::Of(currentMenuType);
    if (!catalogue) return Logger::Error(this, "Customization Menu build failed! Menu type is missing or none.");
    if (currentMenuType != NEON || !LeagueManager::IsEventLeague()) {
        for (const auto& item : catalogue->GetItemList()) {
            CreateButton(item, item->SaveID, item->SaveID == catalogue->CurrentItemID, false);
        }
    }
    // A section without items does not show its heading.
    for (const auto& section : sections) {
        section->gameObject->SetActive(static_cast<bool>(section->GetComponentInChildren<CustomizationButton>()));
    }
}

void CustomizationMenu::BuildDefault(Catalogue& catalogue, bool asFirstItem) {
    // When the first item stands in for the default, the button still gets id 0 and is never
    // marked as current. The item list must not be empty in that case.
    const auto item = asFirstItem ? catalogue.GetItemList().front() : catalogue.DefaultItem();
    CreateButton(item, 0, !asFirstItem && catalogue.IsDefault(), true);
}

void CustomizationMenu::CreateButton(Handle<CustomizationItemBase> item, int id, bool isCurrent, bool isDefault) {
    // A default goes to the COMMON section whatever its own card. There are two sections and no
    // range check, so the card's number must be 0 or 1.
    const Handle<RectTransform> section = sections[static_cast<size_t>(isDefault ? CardType::COMMON : item->CardType)];
    // An earlier build may have switched the section off for lack of buttons.
    section->gameObject->SetActive(true);
    const Handle<CustomizationButton> button = CustomizationMenuButtonPool::Instance->Get();
    button->transform->SetParent(section, Keep::LocalPose);
    button->transform->SetLocalScale(Vec3(1));
    button->SetButton(item, id, isCurrent, isDefault);
    buttonList.push_back(button);
}

void CustomizationMenu::LocateCurrent() {
    // The positions read below are those of the new buttons only once the layout has run.
    Interface::RebuildLayout(ContentTransform);
    float x = 0;
    const auto current = std::ranges::find_if(buttonList, [](const auto& button) { return button->isCurrent; });
    if (current != buttonList.end()) {
        const RectTransform& button = *(*current)->GetComponent<RectTransform>();
        float place = button.AnchoredPosition().x;
        for (const auto& section : sections) {
            if (button.IsChildOf(section)) break;
            place += section->Size().x;
        }
        // For a button 200 wide at 300 in a section that follows one 1000 wide, place is 1300 and
        // x is 400 - 1300 = -900, which brings the button to 400 from the left. Without a current
        // button x stays 0, the start of the strip.
        x = currentButtonPlace * button.Size().x - place;
    }
    // Ends a swipe still under way, which could carry the strip away from its new position.
    ContentTransform->GetComponentInParent<ScrollView>()->StopMovement();
    ContentTransform->SetAnchoredPosition({x, ContentTransform->AnchoredPosition().y});
}

}  // namespace tarnline
