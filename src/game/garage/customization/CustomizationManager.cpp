/*
 * Decides which customization tabs are open, passes previews on to the car and hands out the items
 * that tunings and wins unlock. The table `leagueCustomizationConnection` ties each tab of a
 * league to a tuning, and a completed tuning opens it. A preview travels from `SelectItem` through
 * the event `OnSelectItem` to the method for its kind, which calls the matching controller of
 * `CurrentApplier`. `QuestCompletedAction` uses the same path to equip an item, whereas
 * `RaceCompletedAction` only fills the win panel. The current league is read afresh on each call,
 * so nothing here has to be updated when it changes.
 */
#include "game/garage/customization/CustomizationManager.h"

#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/garage/customization/car/ColorControllers.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/car/NeonController.h"
#include "game/garage/customization/car/PaintController.h"
#include "game/garage/customization/car/SpoilerController.h"
#include "game/garage/customization/car/WheelController.h"
#include "game/garage/customization/car/WindowController.h"
#include "game/garage/customization/catalogues/Catalogue.h"
#include "game/screens/results/WinScreen.h"

namespace tarnline {
namespace {

using enum CustomizationType;

/// What a tuning equips and the win panel shows, in the panel's order. Calipers only become available.
constexpr CustomizationType grantedKinds[] = {PAINT, WHEEL, SPOILER, NEON, WHEELCOLOR, WINDOW, TEXTURE};

// The developer's key gives the spoilers' pictures this pose.
constexpr Vec3 trialSpritePosition{0.025401f, 0.5069f, 0};
constexpr Vec3 trialSpriteScale{0.70832f};

const LeagueSettings& CurrentLeague() {
    return *LeagueManager::instance->currentLeague;
}

/// Null in a league without tunings, and until they are loaded.
std::shared_ptr<Quest> TuningOf(const CustomizationQuestConnection& tab) {
    // The tunings are asked for on each call and not kept, since they can be absent now and loaded
    // later.
    const auto tunings = CurrentLeague().QuestSettings();
    return tunings ? tunings->GetQuest(tab.ConnectedQuestID) : nullptr;
}

/// The colours need a material handed to the car, once their tab has opened.
void ReadyUp(CustomizationType kind) {
    // Kinds other than these three need no material and pass through without effect.
    if (kind == PAINT) LeagueManager::instance->ReadyUpBodyPaint(true);
    if (kind == WINDOW) LeagueManager::instance->ReadyUpWindowPaint(true);
    if (kind == WHEELCOLOR) LeagueManager::instance->ReadyUpWheelColors(true);
}

// Walks the whole list and keeps the last match, so if items 4 and 7 both belong to the tuning, in
// that order, 7 is equipped.
void EquipItemOfTuning(CustomizationType kind, int questID) {
    const Handle<Catalogue> catalogue = Catalogue::Of(kind);
    Catalogue::Item last;
    for (const auto& item : catalogue->GetItemList()) {
        const bool isOfLeague = item->unlockTuning && item->unlockTuningLeague == CurrentLeague().League;
        if (isOfLeague && item->unlockTuningId == questID) last = item;
    }
    // A tuning without an item of this kind leaves the catalogue's selection as it was.
    if (!last) return;
    // The order matters: the car's colour controllers read the catalogue's dummy item when
    // `SelectItem` reaches them, and `BuyDummyItem` acts on that same item, so it must be selected
    // first.
    catalogue->SelectDummyItem(last->SaveID, false);
    CustomizationManager::SelectItem(kind, last->SaveID);
    catalogue->BuyDummyItem();
}

std::string UpperCase(std::string text) {
    // `std::toupper` is undefined for negative values other than EOF, and a char beyond ASCII can
    // be negative, hence the cast to unsigned char. It works byte by byte, so it is no use for
    // letters that take several bytes.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

CONTENT_TYPE(CustomizationManager);

void CustomizationManager::Describe(Fields& fields) {
    fields("leagueCustomizationConnection", leagueCustomizationConnection)("ItemSprite", ItemSprite);
}

void CustomizationManager::Awake() {
    // A second manager removes itself before it takes the handle, so the first one stays in
    // charge.
    if (Instance) return Destroy(this);
    Instance = this;
}

void CustomizationManager::OnEnable() {
    Listen(OnVehicleChanged, &CustomizationManager::SetTarget);
    Listen(OnSelectItem, &CustomizationManager::OnOnSelectItem);
    Listen(EventManager::OnCustomizationAcvitiyChanged, [this](bool state) { IsCustomizationEnabled = state; });
}

void CustomizationManager::Update() {
    if (!Input::KeyPressed(Key::Tab)) return;
    for (const auto& item : Catalogue::Of(SPOILER)->GetItemList()) {
        // Writes into the catalogue's items themselves, so the pose applies wherever those items
        // are read afterwards.
        item->SpriteLocalPosition = trialSpritePosition;
        item->SpriteScale = trialSpriteScale;
    }
}

void CustomizationManager::SetApplier() {
    // Empty when the car has no applier among its children; the methods that show an item then do
    // nothing.
    CurrentApplier = LeagueManager::instance->currentCar->GetComponentInChildren<CustomizationApplier>();
}

void CustomizationManager::OnOnSelectItem(CustomizationType type, int id) {
    // Each kind has its case and there is no default, so a compiler that checks switches over
    // enums can point here when a kind is added.
    switch (type) {
        case PAINT: return Paint(id);
        case WHEEL: return ChangeWheels(id);
        case SPOILER: return Spoiler(id);
        case NEON: return UpdateNeon(id);
        case WHEELCOLOR: return UpdateRim(id);
        case CALIPER: return UpdateCaliper(id);
        case WINDOW: return UpdateWindow(id);
        case TEXTURE: return TexturePaint(id);
        case NONE: return;
    }
}

// Here and in the methods below, both tests are needed: the car may have no applier at all, or an
// applier that found no controller of this kind. Either way the request is dropped silently.
void CustomizationManager::Paint(int) {
    if (CurrentApplier && CurrentApplier->PaintController) CurrentApplier->PaintController->Paint();
}

void CustomizationManager::Paint(Handle<Material>) {
    if (CurrentApplier && CurrentApplier->PaintController) CurrentApplier->PaintController->UpdatePaints();
}

void CustomizationManager::TexturePaint(int) {
    if (CurrentApplier && CurrentApplier->PaintController) CurrentApplier->PaintController->TexturePaint();
}

void CustomizationManager::ChangeWheels(int wheelIndex) {
    if (CurrentApplier && CurrentApplier->WheelController) CurrentApplier->WheelController->UpdateWheel(wheelIndex);
}

void CustomizationManager::Spoiler(int index) {
    if (CurrentApplier && CurrentApplier->SpoilerController) CurrentApplier->SpoilerController->Upgrade(index);
}

void CustomizationManager::UpdateNeon(int id) {
    if (CurrentApplier && CurrentApplier->NeonController) CurrentApplier->NeonController->UpdateNeon(id);
}

void CustomizationManager::UpdateWindow(int) {
    if (CurrentApplier && CurrentApplier->WindowController) CurrentApplier->WindowController->UpdateColor();
}

// `UpdateColor` takes the colour from the catalogue's dummy item and not from the id, so the item
// must be selected in the catalogue before the event is raised. The same holds for `UpdateRim`.
void CustomizationManager::UpdateCaliper(int) {
    if (CurrentApplier && CurrentApplier->CaliperController) CurrentApplier->CaliperController->UpdateColor();
}

void CustomizationManager::UpdateRim(int) {
    if (CurrentApplier && CurrentApplier->RimController) CurrentApplier->RimController->UpdateColor();
}

LeagueCustomizationConnection CustomizationManager::GetCurrentLeagueCustomizationConnection() const {
    const auto found = std::ranges::find(leagueCustomizationConnection, LeagueManager::CurrentLeagueID(),
                                         &LeagueCustomizationConnection::LeagueID);
    // The default connection has an empty tab list, so callers can loop over it or search it
    // without a special case. If a league has two rows, the first one counts.
    return found == leagueCustomizationConnection.end() ? LeagueCustomizationConnection() : *found;
}

bool CustomizationManager::IsTabAvailable(CustomizationType targetType) const {
    if (!CurrentLeague().IsLeagueAvailable()) return false;
    // Kept in a local because the connection is returned by value: the iterator found below has to
    // point into a vector that still exists.
    const auto tabs = GetCurrentLeagueCustomizationConnection().CustomizationQuestConnection;
    const auto tab = std::ranges::find(tabs, targetType, &CustomizationQuestConnection::Type);
    // A kind without a row and a tuning that is not loaded both end as null, which counts as
    // closed.
    const auto tuning = tab == tabs.end() ? nullptr : TuningOf(*tab);
    return tuning && tuning->isQuestCompleted;
}

void CustomizationManager::SetTabAvailability(CustomizationType currentType, Handle<GameObject> lockedPanel,
                                              Handle<Text> infoText) const {
    // The loop may run over a member of the returned temporary, because binding that member keeps
    // the whole temporary alive until the loop ends.
    for (const CustomizationQuestConnection& tab :
         GetCurrentLeagueCustomizationConnection().CustomizationQuestConnection) {
        // A kind that the league's table does not list matches no row, and then the panel and the
        // text stay as the caller left them.
        if (tab.Type != currentType) continue;
        const auto tuning = TuningOf(tab);
        const bool isOpen = tuning && tuning->isQuestCompleted;
        lockedPanel->SetActive(!isOpen);
        if (isOpen) {
            ReadyUp(currentType);
        } else {
            // A tuning headed "Turbo" gives "Unlock TURBO in tuning". While the tuning is not
            // loaded the name is blank, but the panel is still shown.
            infoText->SetText("Unlock <color=#FF831E>" + UpperCase(tuning ? tuning->header : "") +
                              "</color> in tuning");
        }
    }
}

void CustomizationManager::QuestCompletedAction(int questID) {
    // In this league a completed tuning neither readies a material nor equips an item.
    if (CurrentLeague().League == Leagues::Event_Motor) return;
    for (const CustomizationQuestConnection& tab :
         GetCurrentLeagueCustomizationConnection().CustomizationQuestConnection) {
        // One tuning may open several tabs, so the loop goes on after a match. A CALIPER tab is
        // skipped, because it is not among `grantedKinds`.
        if (tab.ConnectedQuestID != questID || std::ranges::count(grantedKinds, tab.Type) == 0) continue;
        // Comes before equipping, which makes the car show the item and so needs the material in
        // place.
        ReadyUp(tab.Type);
        EquipItemOfTuning(tab.Type, questID);
    }
}

void CustomizationManager::RaceCompletedAction(int levelID) {
    // Cleared first, so a win that unlocks nothing does not show the items of the previous one.
    WinScreen::Instance->ResetCustomizationUnlockInfoPanel();
    for (const CustomizationType kind : grantedKinds) {
        Catalogue& catalogue = *Catalogue::Of(kind);
        for (const auto& item : catalogue.GetItemList()) {
            const bool isOfLeague = item->unlockWin && item->unlockLeague == CurrentLeague().League;
            // The level must match exactly: a `levelID` of 4 shows items set to 4, not those set
            // to 3 or 5. An item already unlocked through an offer is no news and is left out.
            if (!isOfLeague || item->unlockLeagueLevel != levelID || item->UnlockedWithOffer()) continue;
            WinScreen::Instance->SetCustomizationItemUnlockInfoPanel(
                catalogue.CustomizationTypeInfo, catalogue.CustomizationTypeImage, item->MainSprite, item->Color,
                catalogue.WinScreenScale, catalogue.WinScreenLocalPosition, kind);
        }
    }
}

}  // namespace tarnline
