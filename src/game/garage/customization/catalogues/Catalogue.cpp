/*
 * Works out which item of one kind a league's car wears and which is being previewed, and keeps
 * the equipped choice in `Prefs`. Opening the kind's menu previews the equipped item,
 * `SelectDummyItem` holds the preview, and `BuyDummyItem` turns it into the stored choice that
 * `CurrentItem` reads back. Item ids are places in `items`, and one that does not fit leads to the
 * league's default.
 */
#include "game/garage/customization/catalogues/Catalogue.h"

#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/car/CustomizationDefault.h"
#include "game/garage/customization/car/PaintController.h"
#include "game/garage/customization/car/WheelController.h"
#include "game/garage/customization/menu/CustomizationMenu.h"

namespace tarnline {
namespace {

using enum CustomizationType;

// These begin the storage keys, so changing one cuts players off from the choices already saved
// under it.
constexpr const char* currentPrefix = "Current_";
constexpr const char* unlockedPrefix = "Unlocked_";
constexpr const char* defaultPrefix = "DefaultCustomization";

/// The kinds that a car is dressed in as it spawns, and which should therefore have a default in every league.
bool IsWornFromSpawn(CustomizationType kind) {
    return kind == PAINT || kind == TEXTURE || kind == WHEELCOLOR || kind == WINDOW;
}

}  // namespace

void Catalogue::OnLoaded() {
    LeagueManager::OnCarSpawned.Add(this, &Catalogue::CarSpawnAdapter);
    CustomizationMenu::OnChangeMenu.Add(this, &Catalogue::MenuChangedAdapter);
    // The car is usually there already.
    CarSpawnAdapter();
}

void Catalogue::CarSpawnAdapter() {
    CurrentItemID = HasCurrentItemID() ? GetCurrentItemID() : -1;
}

void Catalogue::MenuChangedAdapter(tarnline::CustomizationType kind, int) {
    // With nothing stored, the id is -1 and the preview falls back to the default.
    if (kind == CustomizationType) SelectDummyItem(CurrentItemID, IsDefault());
}

void Catalogue::CardUpgradeAdapter(tarnline::CustomizationType kind) {
    if (kind == CustomizationType) SelectDummyItem(DummyItemID, temporaryDefault);
}

void Catalogue::ResetFields() {
    // `DummyItemID` and `temporaryDefault` keep their values, but with `dummyItem` empty
    // `BuyDummyItem` does nothing until the next preview.
    EditorReset();
    CurrentItemID = -1;
}

Catalogue::Item Catalogue::ItemAt(int id) const {
    return id >= 0 && id < std::ssize(items) ? items[static_cast<size_t>(id)] : nullptr;
}

int Catalogue::DefaultID() {
    // The marker's value is kept in the field, so it goes on serving after the marker has left the
    // scene.
    if (const auto marker = FindObjectOfType<CustomizationDefault>()) defaultID = marker->DefaultID;
    return defaultID;
}

Catalogue::Item Catalogue::CurrentItem() {
    // A league with no stored item is also written down as wearing its default, so this getter can
    // change `Prefs`.
    if (!HasCurrentItemID() || IsDefault()) {
        SetIsDefault(true);
        return _currentItem = DefaultItem();
    }
    CurrentItemID = GetCurrentItemID();
    const Item equipped = ItemAt(CurrentItemID);
    return _currentItem = equipped ? equipped : DefaultItem();
}

// A stored id that the list no longer holds falls back to the league's default in every catalogue: the parts'
// catalogues would otherwise read past the list's end.
Catalogue::Item Catalogue::GetLatestItem(int leagueId) {
    if (!DefaultCheck(leagueId)) {
        CurrentItemID = GetLastItemID(leagueId);
        if (const Item equipped = ItemAt(CurrentItemID)) return _latestItem = equipped;
    }
    // A default's `SaveID` is its league's id, not a place in `items`. That finds the default of
    // any league, whereas `DefaultItem` goes by the place that the present car names.
    const auto found = std::ranges::find(defaults, leagueId, [](Item item) { return item->SaveID; });
    if (found != defaults.end()) return _latestItem = *found;
    if (IsWornFromSpawn(CustomizationType)) Logger::Error(this, "LatestItem was null!");
    return _latestItem = {};
}

Catalogue::Item Catalogue::SelectDummyItem(int id, bool def) {
    // Kept for `BuyDummyItem` and `CardUpgradeAdapter`, which repeat this choice later without the
    // caller's arguments.
    temporaryDefault = def || !ItemAt(id);
    DummyItemID = id;
    dummyItem = temporaryDefault ? DefaultItem() : ItemAt(id);
    // An unavailable item is still held and returned as the preview; only the announcement is left
    // out. A default is announced as unlocked without a look at storage.
    if (dummyItem->Available()) {
        EventManager::instance->DummyItemSelected(dummyItem, temporaryDefault || IsUnlockedItem(id), temporaryDefault);
    }
    return dummyItem;
}

void Catalogue::BuyDummyItem() {
    if (!dummyItem) return;
    // This flag decides whether `CurrentItem` and `GetLatestItem` use the stored id at all.
    SetIsDefault(temporaryDefault);
    CurrentItemID = DummyItemID;
    UnlockItem(dummyItem->SaveID);
    SetCurrentItemID(dummyItem->SaveID);
}

void Catalogue::FillLists() {
    Unlocked.clear();
    Common = items;
}

const std::vector<Catalogue::Item>& Catalogue::ResortItems() {
    // `sorted` refers to `_resortedItems`, so sorting it changes the kept list and leaves `items`,
    // whose order gives the ids, as it was.
    std::vector<Item>& sorted = _resortedItems = items;
    if (CustomizationType == PAINT || CustomizationType == TEXTURE) {
        const Item last = ItemAt(FindObjectOfType<PaintController>()->DefaultID);
        // With items A, B, C, D and a `DefaultID` of 1, the result is A, C, D, B. If the id is out
        // of range, `last` is empty, nothing matches and the order stays.
        std::ranges::stable_partition(sorted, [&](Item item) { return item != last; });
    } else if (CustomizationType == WHEEL) {
        const Item first = ItemAt(FindObjectOfType<WheelController>()->DefaultWheelID);
        // The opposite test brings the match to the front: a `DefaultWheelID` of 2 turns A, B, C,
        // D into C, A, B, D.
        std::ranges::stable_partition(sorted, [&](Item item) { return item == first; });
    }
    return _resortedItems;
}

std::string Catalogue::IndividualKey(int leagueId) const {
    return fmt::format("{}{}", EnumName(CustomizationType), leagueId);
}

std::string Catalogue::DataKey() const {
    return IndividualKey(LeagueManager::CurrentLeagueID());
}

bool Catalogue::DefaultCheck(int leagueId) const {
    // The fallback of 1 makes a league with nothing stored count as wearing its default.
    return Prefs::GetInt(defaultPrefix + IndividualKey(leagueId), 1) == 1;
}

bool Catalogue::IsDefault() const {
    return DefaultCheck(LeagueManager::CurrentLeagueID());
}

void Catalogue::SetIsDefault(bool value) {
    Prefs::SetInt(defaultPrefix + DataKey(), value);
}

bool Catalogue::IndividualHasCurrentItemID(int leagueId) const {
    return Prefs::HasKey(currentPrefix + IndividualKey(leagueId));
}

bool Catalogue::HasCurrentItemID() const {
    return IndividualHasCurrentItemID(LeagueManager::CurrentLeagueID());
}

int Catalogue::GetLastItemID(int leagueId) const {
    return Prefs::GetInt(currentPrefix + IndividualKey(leagueId));
}

int Catalogue::GetCurrentItemID() const {
    return GetLastItemID(LeagueManager::CurrentLeagueID());
}

void Catalogue::SetCurrentItemID(int id) {
    Prefs::SetInt(currentPrefix + DataKey(), id);
}

bool Catalogue::IsUnlockedItem(int id) const {
    return Prefs::GetInt(unlockedPrefix + DataKey() + std::to_string(id)) == 1;
}

void Catalogue::UnlockItem(int id) {
    Prefs::SetInt(unlockedPrefix + DataKey() + std::to_string(id), 1);
}

}  // namespace tarnline
