#pragma once

#include "game/garage/customization/catalogues/CustomizationItemBase.h"

namespace tarnline {

/// The items of one kind, with the one that each league has equipped and the one that is being previewed (the "dummy").
/// `Catalogues.h` has the eight by name, with their items' own types.
class Catalogue : public Asset {
public:
    using Item = Handle<CustomizationItemBase>;

    /// Loaded on first use. Empty for `NONE`, and when the file is missing.
    static Handle<Catalogue> Of(tarnline::CustomizationType kind);

    void Describe(Fields& fields) override;

    /// In the menu's order. An item's id is its place here.
    const std::vector<Item>& GetItemList() {
        FillLists();
        return items;
    }
    /// Refills `Unlocked` and `Common`: every item is common, and none is kept apart as unlocked.
    void FillLists();

    /// What the current league's car wears.
    Item CurrentItem();
    /// What a league's car wears. Empty for a league that has equipped nothing and has no default.
    Item GetLatestItem(int leagueId);
    /// Asks the car to show the equipped item again.
    virtual void ResetSelf() const = 0;

    /// Previews that item; or the league's default, when `def` is set or the id is out of range.
    Item SelectDummyItem(int id, bool def);
    Item DummyItem() const { return dummyItem; }
    /// Equips the previewed item in the current league. It costs nothing, and asks for no availability.
    void BuyDummyItem();

    /// The place of the present car's entry among the defaults.
    int DefaultID();
    /// The length of the shortest `defaults` of the eight, loading them: every car's `DefaultID` is below it.
    static int FewestDefaults();
    Item DefaultItem() { return defaults.at(static_cast<size_t>(DefaultID())); }

    // Stored for each league.
    bool IsDefault() const;
    void SetIsDefault(bool value);
    bool DefaultCheck(int leagueId) const;
    bool HasCurrentItemID() const;
    bool IndividualHasCurrentItemID(int leagueId) const;
    int GetCurrentItemID() const;
    void SetCurrentItemID(int id);
    int GetLastItemID(int leagueId) const;
    /// The item has been equipped in this league at some time.
    bool IsUnlockedItem(int id) const;
    void UnlockItem(int id);
    std::string DataKey() const;
    std::string IndividualKey(int leagueId) const;

    /// The items, with the present car's own paint or decal last, or its own wheel first. Kept in `_resortedItems`.
    const std::vector<Item>& ResortItems();
    /// Previews the previewed item again.
    void CardUpgradeAdapter(tarnline::CustomizationType kind);
    /// Forgets what is previewed and equipped, though not what is stored.
    void ResetFields();
    /// Forgets only what is previewed.
    void EditorReset() { dummyItem = {}; }

    const tarnline::CustomizationType CustomizationType;
    /// -1 while nothing is stored.
    int CurrentItemID = -1;
    int DummyItemID = 0;

    // How the win panel and the offers present the kind.
    std::string CustomizationTypeInfo;
    Handle<Sprite> CustomizationTypeImage;
    Vec3 WinScreenLocalPosition;
    Vec3 WinScreenScale{1};

    // The last answers of `CurrentItem`, `GetLatestItem` and `ResortItems`, and the lists of `FillLists`.
    Item _currentItem;
    Item _latestItem;
    std::vector<Item> _resortedItems;
    std::vector<Item> Unlocked;
    std::vector<Item> Common;

protected:
    explicit Catalogue(tarnline::CustomizationType kind) : CustomizationType(kind) {}

private:
    virtual std::unique_ptr<CustomizationItemBase> MakeItem() const = 0;

    void OnLoaded() override;
    Item AddItem(std::vector<Item>& list, int saveId);
    void ReadItems(const engine::Data& list, const engine::ReadContext& context);
    void ReadDefaults(const engine::Data& mapping);

    void CarSpawnAdapter();
    void MenuChangedAdapter(tarnline::CustomizationType kind, int id);
    /// Empty when the id is out of range.
    Item ItemAt(int id) const;

    /// The fields that all items start from.
    const engine::Data* common = nullptr;
    std::vector<std::unique_ptr<CustomizationItemBase>> owned;
    std::vector<Item> items;
    std::vector<Item> defaults;
    /// Serves while the scene has no `CustomizationDefault`.
    int defaultID = 0;
    Item dummyItem;
    bool temporaryDefault = false;
};

}  // namespace tarnline
