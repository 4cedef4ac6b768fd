/*
 * Switches the bottom of the garage between upgrade cards, tunings, steering and customization by
 * sliding areas in and out. Presses, screen changes, league loads and static events lead to a few
 * methods that move the areas and set isTuningShow, isSteerShow and isCustomizationShow, and later
 * calls branch on those flags rather than on the areas. IsSteerLayout, answered by the upgrade
 * panel found in Awake, splits many of the paths in two. Customization also tells the rest of the
 * garage through AnnounceCustomization, and in an event league it clears other areas away with a
 * coroutine.
 */
#include "game/screens/garage/BottomPanelController.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/storage/StoredInt.h"
#include "game/economy/buttons/UpgradePanel.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/garage/customization/menu/CustomizationMenu.h"
#include "game/garage/customization/menu/CustomizationTuningNavigator.h"
#include "game/rewards/offers/OfferBase.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/services/boosts/UIRewardedController.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// The key is used as spelled; a corrected spelling would read a different entry and lose the
// stored state.
constexpr StoredInt customizationIsNew{"CustomizaitonButtonNotifierActivity"};
constexpr float offerDelaySeconds = 5;

void Slide(const std::vector<Handle<UIDynamicArea>>& areas, bool in) {
    for (const Handle<UIDynamicArea>& area : areas) in ? area->Show() : area->Hide();
}

void SetEnabledAll(const std::vector<Handle<UIDynamicArea>>& areas, bool enabled) {
    for (const Handle<UIDynamicArea>& area : areas) area->SetEnabled(enabled);
}

bool TuningIsATabOfCustomization() {
    return GeneralSettings::Instance()->tuningButton();
}

// Needs a league manager with a current league. Start already calls this, so both must exist by
// then.
const LeagueSettings& CurrentLeague() {
    return *LeagueManager::instance->currentLeague;
}

}  // namespace

CONTENT_TYPE(BottomPanelController);

void BottomPanelController::Describe(Fields& fields) {
    fields("upgradePanelArea", upgradePanelArea)("upgradePanelAreaA", upgradePanelAreaA);
    fields("tuningPanelArea", tuningPanelArea)("steerPanelArea", steerPanelArea)("rectUpgradePanel", rectUpgradePanel);
    fields("_customizationNavigator", _customizationNavigator)("_customizationButton", _customizationButton);
    fields("steerTuning", steerTuning)("tuningButton", tuningButton);
    fields("tuningCounterText", tuningCounterText)("questTabParent", questTabParent);
    fields("tuningBadge", tuningBadge)("tuningBadgeA", tuningBadgeA)("customizationBadge", customizationBadge);
    fields("steerTuningBadge", steerTuningBadge)("steerUpgradeBadge", steerUpgradeBadge);
    fields("comingSoon", comingSoon)("f1Active", f1Active);
    fields("_customizationDependentAreas", _customizationDependentAreas)("_dynoUIAreas", _dynoUIAreas);
    fields("_customizationStaticAreas", _customizationStaticAreas);
    fields("_eventButton", _eventButton)("garageCustomizationButton", garageCustomizationButton);

    // ChangeUI has two overloads, so the cast picks the one without a parameter.
    fields.Action("ChangeUI", this, static_cast<void (BottomPanelController::*)()>(&BottomPanelController::ChangeUI));
    fields.Action("CloseUI", this, &BottomPanelController::CloseUI);
    fields.Action("CloseTuningUI", this, &BottomPanelController::CloseTuningUI);
    fields.Action("ActivateUpgradeUI", this, &BottomPanelController::ActivateUpgradeUI);
    fields.Action("ActivateSteerUI", this, &BottomPanelController::ActivateSteerUI);
    fields.Action("ActivateCustomizationNavigator", this, &BottomPanelController::ActivateCustomizationNavigator);
    fields.Action("CloseCustomizationNavigator", this, &BottomPanelController::CloseCustomizationNavigator);
}

void BottomPanelController::Awake() {
    if (!Instance) Instance = this;
    _canvasGroup = GetComponent<CanvasGroup>();
    // IsSteerLayout asks this panel, and OnEnable already calls it, so the lookup has to come
    // before that.
    _upgradePanel = GetComponent<UpgradePanel>();
}

void BottomPanelController::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, &BottomPanelController::EventManagerOnOnChangeScene);
    Listen(EventManager::OnLeagueLoaded, &BottomPanelController::OnLeagueLoaded);
    Listen(EventManager::OnQuestCompleted, &BottomPanelController::SetTuningCounterText);
    Listen(PubSub::On<InputEventArgs>, &BottomPanelController::OnTouch);
    Listen(OnStatusDisabled, &BottomPanelController::StatusDisabled);
    Listen(OnStatusAttention, &BottomPanelController::StatusAttention);
    Listen(OnActivateTuningUI, &BottomPanelController::ActivateTuningUI);
    Listen(OnActivateCustomizationUI, &BottomPanelController::ActivateCustomizationUI);
    // A league's tunings are loaded after the league itself has been announced.
    Listen(EventManager::OnQuestDataLoaded, &BottomPanelController::SetTuningCounterText);
    // Asked once per enabling: if the layout is not the steering one at that moment, an available
    // upgrade raises no badge here.
    if (IsSteerLayout()) Listen(EventManager::OnAnyUpgradeAvailable, &BottomPanelController::UpgradeStatusAttention);
}

void BottomPanelController::Start() {
    const bool layoutA = GeneralSettings::Instance()->garageTunningButtonAB();
    // Exactly one of the two upgrade areas is left active, yet later slides are sent to both, so
    // no other method has to know which.
    upgradePanelAreaA->gameObject->SetActive(layoutA);
    upgradePanelArea->gameObject->SetActive(!layoutA);
    tuningCounterText->gameObject->SetActive(GeneralSettings::Instance()->CounterTextAB());

    for (const Handle<UIDynamicArea>& area : {upgradePanelArea, upgradePanelAreaA, tuningPanelArea,
                                              _customizationNavigator, steerPanelArea, garageCustomizationButton}) {
        // The steering area exists in one layout only, so an unset handle is skipped. The others
        // snap to hidden and wait to be shown.
        if (area) area->Initialize();
    }
    _customizationNavigator->GetComponent<CanvasGroup>()->alpha = 0;
    StatusDisabled();

    // In a league without tunings, the buttons and the place of the cards stay as the scene set
    // them. With tunings, the card layout moves its x to 0 and keeps its y.
    if (CurrentLeague().QuestSettings()) {
        if (!IsSteerLayout()) rectUpgradePanel->SetAnchoredPosition({0, rectUpgradePanel->AnchoredPosition().y});
        (IsSteerLayout() ? steerTuning : tuningButton)->gameObject->SetActive(true);
    }
    UpdateCustomizaitonButtonNotifierState();
    SetTuningCounterText();
}

void BottomPanelController::Update() {
    if (Input::KeyPressed(Key::Z)) HideUpgrades();
}

bool BottomPanelController::IsSteerLayout() const {
    return _upgradePanel->GetSteerStatus();
}

void BottomPanelController::EventManagerOnOnChangeScene(UIScreenType screen) {
    const bool active = screen == UIScreenType::MAIN || screen == UIScreenType::GAME;
    _canvasGroup->SetShown(active);
    // Arriving at MAIN or GAME clears the flag, in step with the tuning area hidden below. While
    // customization is open the flag stays as that menu left it, since its tuning tab may be
    // showing.
    if (!isCustomizationShow) isTuningShow = !active;

    if (IsSteerLayout()) {
        tuningPanelArea->Hide();
        HideUpgrades();
        steerPanelArea->OnShow2();
    } else if (active && isCustomizationShow) {
        // Customization stays open across a change of screen, so the upgrades, the reward buttons
        // and the dependent areas are sent away again in case the change brought them back.
        HideUpgrades();
        UIRewardedController::instance->SetRewardedButtonsActivity(false);
        StartCoroutine(SetCustomizaitonDependentPanelsActivity(false));
        return;
    } else if (active) {
        tuningPanelArea->Hide();
        upgradePanelArea->OnShow2();
        upgradePanelAreaA->OnShow2();
    }
    UpdateCustomizaitonButtonNotifierState();
}

void BottomPanelController::OnLeagueLoaded() {
    // Does nothing while steering is already up; after a visit to the upgrades it brings steering
    // back.
    if (IsSteerLayout()) ActivateSteerUI();
    ShowCustomizationButtonWhereItDresses();
    SetTuningCounterText();
}

void BottomPanelController::OnTouch(const InputEventArgs& touch) {
    // Only a press counts. In the steering layout it brings the steering side back; otherwise it
    // closes the tunings, unless customization or the tutorial holds them open.
    if (!touch.onMouseDown) return;
    if (IsSteerLayout()) {
        ActivateSteerUI();
    } else if (!isCustomizationShow && !jessicaTutorialActive) {
        CloseTuningUI();
    }
}

void BottomPanelController::ShowUpgrades() {
    upgradePanelArea->Show();
    upgradePanelAreaA->Show();
}

void BottomPanelController::HideUpgrades() {
    upgradePanelArea->Hide();
    upgradePanelAreaA->Hide();
}

void BottomPanelController::ShowTunings() {
    tuningPanelArea->Show();
    // The row is laid out only while it can be seen. Filled behind a menu that has been away since the start, it is
    // still as wide as nothing, and half of nothing is no start.
    Interface::RebuildLayout(questTabParent);
    // The width has to be read after the rebuild: a row 900 wide is put at x = 450, with y kept.
    questTabParent->SetAnchoredPosition({questTabParent->Size().x / 2, questTabParent->AnchoredPosition().y});
}

void BottomPanelController::ChangeUI() {
    // The flag decides, not the area's own state. Closing also brings the upgrades back.
    if (isTuningShow) return CloseTuningUI();
    ShowTunings();
    HideUpgrades();
    isTuningShow = true;
}

void BottomPanelController::ChangeUI(bool /*status*/) {
    // ShowTunings moves the row to its start, so its place is read before the toggle and restored
    // after it. The argument plays no part.
    const Vec2 scrolled = questTabParent->AnchoredPosition();
    ChangeUI();
    questTabParent->SetAnchoredPosition(scrolled);
}

void BottomPanelController::CloseTuningUI() {
    // OnTouch calls this without asking whether the tunings are open. Without the check, a press
    // would slide the upgrades in with nothing to close.
    if (!isTuningShow) return;
    tuningPanelArea->Hide();
    ShowUpgrades();
    isTuningShow = false;
}

void BottomPanelController::CloseUI() {
    // Goes no further unless the tunings are showing, so this does not close customization from
    // its other tab.
    if (!isTuningShow) return;
    CloseTuningUI();
    if (isCustomizationShow && TuningIsATabOfCustomization()) CloseCustomizationNavigator();
}

// The two sides of the switch set the flag to what they show rather than flip it: the garage's own tuning tab stays
// within reach while customization slides in, and a tap on it then has opened the tunings already.
void BottomPanelController::ActivateTuningUI() {
    // Only the tab changes: isCustomizationShow is left alone, so customization still counts as
    // open.
    _customizationNavigator->Hide();
    ShowTunings();
    isTuningShow = true;
}

void BottomPanelController::ActivateCustomizationUI() {
    tuningPanelArea->Hide();
    _customizationNavigator->Show();
    isTuningShow = false;
}

void BottomPanelController::SetTuningCounterText() {
    const auto tunings = CurrentLeague().QuestSettings();
    // Without tunings the text is left as it was. With 3 of 12 done it reads 3/12.
    if (!tunings) return;
    tuningCounterText->SetText(fmt::format("{}/{}", tunings->GetCompletedQuestCount(), tunings->GetQuestCount()));
}

void BottomPanelController::ActivateSteerUI() {
    // The exchange sets the flag and returns its old value, so repeated presses slide nothing
    // while steering is up.
    if (std::exchange(isSteerShow, true)) return;
    tuningPanelArea->Hide();
    HideUpgrades();
    steerPanelArea->Show();
}

void BottomPanelController::ActivateUpgradeUI() {
    // Lets the next press or league load through the check in ActivateSteerUI, which would
    // otherwise keep steering away.
    isSteerShow = false;
    steerPanelArea->Hide();
    ShowUpgrades();
    UpgradeStatusDisabled();
}

void BottomPanelController::ActivateCustomizationNavigator() {
    if (TuningIsATabOfCustomization()) CustomizationTuningNavigator::TriggerPanelActive(true);
    // These areas are off while the opening is announced and on again only afterwards, so the
    // announcement passes them by. Enabling them earlier would let them react to it.
    SetEnabledAll(_customizationStaticAreas, false);
    HideUpgrades();
    _customizationNavigator->Show();
    // Each opening starts at PAINT, whatever was chosen the time before.
    CustomizationMenu::Instance->ChangeMenu(CustomizationType::PAINT, 0);
    CustomizationMenu::ChangeMenuEvent(CustomizationType::PAINT, 0);
    AnnounceCustomization(true);
    // An offer is optional: without a controller or a current offer, the opening simply goes on.
    if (const auto offers = OfferControllerAB::Instance; offers && offers->CurrentOfferObject) {
        offers->CurrentOfferObject->GetComponent<OfferBase>()->StartFunctionWithDelay(offerDelaySeconds);
    }
    SetEnabledAll(_customizationStaticAreas, true);
    Slide(_dynoUIAreas, false);
    _eventButton->Hide();
    // Opening the menu uses up the notice: the stored value becomes 0 and the badge is cleared in
    // the same call.
    SetCustomizationButtonNotifierActivityData(false);
    garageCustomizationButton->Show();
}

void BottomPanelController::CloseCustomizationNavigator() {
    if (TuningIsATabOfCustomization()) CustomizationTuningNavigator::TriggerPanelActive(false);
    SetEnabledAll(_customizationStaticAreas, false);
    tuningPanelArea->Hide();
    _customizationNavigator->Hide();
    ShowUpgrades();
    CustomizationMenu::Instance->ResetAllItems();
    AnnounceCustomization(false);
    SetEnabledAll(_customizationStaticAreas, true);
    Slide(_dynoUIAreas, true);
    _eventButton->Show();
    // The way back snaps out of sight instead of sliding, and is left alone if its object is
    // switched off.
    if (garageCustomizationButton->gameObject->IsActiveSelf()) garageCustomizationButton->Initialize();
    CustomizationMenu::Instance->LatestActiveMenuType = CustomizationType::NONE;
    // The tuning tab may have left this true. The area is hidden by now, so a stale flag would
    // make the next ChangeUI close instead of open.
    isTuningShow = false;
}

void BottomPanelController::AnnounceCustomization(bool open) {
    // Set before the announcement, so that code which the announcement runs reads the new state.
    isCustomizationShow = open;
    const bool onLadder = !LeagueManager::IsEventLeague();
    // A league can load while the menu is open. A menu that was announced open on the ladder is announced closed
    // wherever it closes, or the garage would go on dressing the car: a formula-car run could never end, and the race
    // button would not come back.
    const bool announcedOpen = std::exchange(openingAnnounced, open && (onLadder || openingAnnounced));
    // Opened on the ladder and closed in an event league, the menu finds the flag true and still
    // announces the close. Opened and closed in an event league, it announces neither.
    if (onLadder || (!open && announcedOpen)) EventManager::instance->CustomizationActivityChanged(open);
    if (onLadder) return;
    // An event league dresses its car where it stands, and no studio opens to clear the garage's controls away for the
    // menu: the race button and the gauges would lie under its title on a short screen.
    UIRewardedController::instance->SetRewardedButtonsActivity(!open);
    StartCoroutine(SetCustomizaitonDependentPanelsActivity(!open));
}

Routine BottomPanelController::SetCustomizaitonDependentPanelsActivity(bool state) {
    Slide(_customizationDependentAreas, state);
    co_await NextFrame();
    Slide(_customizationDependentAreas, state);
}

void BottomPanelController::ShowCustomizationButtonWhereItDresses() {
    SetCustomizationButtonActivity(CurrentLeague().League != Leagues::Event_Motor);
}

void BottomPanelController::SetCustomizationButtonActivity(bool state) {
    _customizationButton->SetActive(state);
}

void BottomPanelController::SetCustomizationButtonNotifierActivityData(bool state) {
    // Stored first, because the refresh reads the value back from storage.
    customizationIsNew.Set(state);
    UpdateCustomizaitonButtonNotifierState();
}

void BottomPanelController::UpdateCustomizaitonButtonNotifierState() {
    // A stored value other than 1 clears the mark.
    customizationIsNew.Get() == 1 ? customizationBadge.Raise() : customizationBadge.Clear();
}

void BottomPanelController::StatusAttention() {
    if (comingSoon || f1Active) return;
    if (IsSteerLayout()) return steerTuningBadge.Raise();
    // Raise would clear the tick, so a ticked badge is left as it is.
    if (tuningBadge.IsTicked()) return;
    // Both are raised, whichever of the two card layouts is active.
    tuningBadgeA.Raise();
    tuningBadge.Raise();
}

void BottomPanelController::StatusDisabled() {
    // Clearing does not ask comingSoon or f1Active, so a mark can go even while new ones are held
    // back.
    if (IsSteerLayout()) return steerTuningBadge.Clear();
    if (tuningBadge.IsTicked()) return;
    tuningBadgeA.Clear();
    tuningBadge.Clear();
}

void BottomPanelController::UpgradeStatusAttention() {
    if (!f1Active) steerUpgradeBadge.Raise();
}

void BottomPanelController::StatusTick() {
    // Once the done mark is on, it stays: the two status methods look for the tick before they
    // touch this badge.
    tuningBadge.Tick();
    tuningButton->interactable = false;
    // Closes only: the toggle would open a menu that is shut.
    CloseTuningUI();
}

}  // namespace tarnline
