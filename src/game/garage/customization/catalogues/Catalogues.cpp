// Where the catalogues are, and how one is read.

#include "game/garage/customization/catalogues/Catalogues.h"

#include <charconv>

#include "engine/render/Sprite.h"

namespace tarnline {
namespace {

constexpr std::string_view catalogueFolder = "QB_CarSettings/CustomizationSettings";

// A file's path is the folder, a slash and the name here, as in
// `QB_CarSettings/CustomizationSettings/Wheels`. `FewestDefaults` walks this same list, so a kind
// left out would be neither found by `Of` nor counted there.
constexpr std::pair<CustomizationType, std::string_view> catalogueFiles[] = {
    {CustomizationType::PAINT, "ColorsSO"},
    {CustomizationType::TEXTURE, "TexturesSO"},
    {CustomizationType::WHEEL, "Wheels"},
    {CustomizationType::WHEELCOLOR, "WheelColors"},
    {CustomizationType::WINDOW, "Windows"},
    {CustomizationType::CALIPER, "Calipers"},
    {CustomizationType::SPOILER, "ChangableSpoilers"},
    {CustomizationType::NEON, "Neons"},
};

}  // namespace

CONTENT_TYPE(ColorsSO);
CONTENT_TYPE(TexturesSO);
CONTENT_TYPE(Wheels);
CONTENT_TYPE(WheelColor);
CONTENT_TYPE(Windows);
CONTENT_TYPE(Calipers);
CONTENT_TYPE(ChangableSpoilers);
CONTENT_TYPE(Neons);

Handle<Catalogue> Catalogue::Of(tarnline::CustomizationType kind) {
    // One slot for each row of `catalogueFiles`, matched by position. A load that yields nothing
    // leaves its slot empty, so the next call tries again.
    static Handle<Catalogue> loaded[std::size(catalogueFiles)];
    for (size_t i = 0; i < std::size(catalogueFiles); ++i) {
        const auto& [listed, file] = catalogueFiles[i];
        if (listed != kind) continue;
        if (!loaded[i]) loaded[i] = Resources::TryLoad<Catalogue>(fmt::format("{}/{}", catalogueFolder, file));
        return loaded[i];
    }
    return {};
}

int Catalogue::FewestDefaults() {
    // A car's one `DefaultID` indexes the defaults of every catalogue, so the shortest list sets
    // the limit: lengths of 5, 4 and 6 give 4, which allows 0 to 3. Catalogues that fail to load
    // are passed over, and if none loads the result is the largest int.
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [kind, file] : catalogueFiles) {
        if (const auto catalogue = Of(kind)) fewest = std::min(fewest, static_cast<int>(catalogue->defaults.size()));
    }
    return fewest;
}

void Catalogue::Describe(Fields& fields) {
    fields("CustomizationTypeInfo", CustomizationTypeInfo)("CustomizationTypeImage", CustomizationTypeImage);
    fields("WinScreenLocalPosition", WinScreenLocalPosition)("WinScreenScale", WinScreenScale)("defaultID", defaultID);
    // Only the address is kept, so this data must outlive the reading of the items. The three
    // sections build on one another: items start from `common`, and defaults look up their models
    // among the items.
    fields.Shorthand("common", [this](const auto& data, const auto&) { common = &data; });
    fields.Shorthand("items", [this](const auto& data, const auto& context) { ReadItems(data, context); });
    fields.Shorthand("defaults", [this](const auto& data, const auto&) { ReadDefaults(data); });
    fields.Check(defaultID >= 0 && defaultID < std::ssize(defaults), "needs defaults, and a defaultID among them");
}

Catalogue::Item Catalogue::AddItem(std::vector<Item>& list, int saveId) {
    // `owned` holds the object itself and the lists hold plain handles to it. Growing `owned`
    // moves the pointers but not the items, so the handles stay good.
    const Item item = owned.emplace_back(MakeItem()).get();
    item->SaveID = saveId;
    item->CustomizationType = CustomizationType;
    return list.emplace_back(item);
}

void Catalogue::ReadItems(const engine::Data& list, const engine::ReadContext& context) {
    for (const engine::Data& entry : list.Items()) {
        // The size is taken before the item is added, so the first gets id 0 and each id equals
        // its place. Reordering entries in the file therefore changes what stored ids mean.
        CustomizationItemBase& item = *AddItem(items, static_cast<int>(items.size()));
        if (common) Fields(item).Read(*common, context);
        // Read after `common`, so the entry's own value wins where both set a field.
        Fields(item).Read(entry, context);
        Fields(item).Verify(entry);
    }
}

// From a league's id to the name of the item whose looks its default borrows.
void Catalogue::ReadDefaults(const engine::Data& mapping) {
    for (const engine::Data& entry : mapping.Members()) {
        const std::string& key = entry.Key();
        int leagueId = 0;
        // The number must use up the whole key: for `12a` the parse stops at the `a`, short of the
        // end, and the entry fails.
        if (std::from_chars(key.data(), key.data() + key.size(), leagueId).ptr != key.data() + key.size()) {
            entry.Fail("expected a league's id as the key");
        }
        const auto model = std::ranges::find(items, entry.Text(), [](Item item) { return item->uniqueName; });
        if (model == items.end()) entry.Fail("no item has this name");

        CustomizationItemBase& item = *AddItem(defaults, leagueId);
        Fields(item).CopyFrom(Fields(**model), {});
        // These lines follow the copy, which would otherwise overwrite them. A model named `Red`
        // gives league 3 the name `RedDefault3`, and the default is available even if its model is
        // not.
        item.uniqueName += "Default" + key;
        item.available = true;
    }
}

}  // namespace tarnline
