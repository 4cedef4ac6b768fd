/*
 * Wraps the untyped Catalogue in classes that hand out items by their own type. CatalogueOf fixes
 * the kind, while its base knows only the item type, so kinds that share a type also share its
 * reset event. Code that holds a plain Catalogue still reaches that event through the virtual
 * ResetSelf.
 */
#pragma once

#include "game/garage/customization/catalogues/Catalogue.h"
#include "game/garage/customization/catalogues/Items.h"

namespace tarnline {

/// A catalogue of one type of item.
template <class T>
class CustomizationObjectBase : public Catalogue {
public:
    /// One for each type of item, so the four catalogues of colours redraw together.
    static inline Event<> ResetCurrent;

    // The qualified call reaches the base's getter, which this one hides; without it the method
    // would call itself.
    Handle<T> CurrentItem() { return Catalogue::CurrentItem().template As<T>(); }
    Handle<T> DummyItem() const { return Catalogue::DummyItem().template As<T>(); }
    Handle<T> GetLatestItem(int leagueId) { return Catalogue::GetLatestItem(leagueId).template As<T>(); }
    void ResetSelf() const override { ResetCurrent(); }

protected:
    using Catalogue::Catalogue;

private:
    // Settles the real type of a new item, which the casts above rely on.
    std::unique_ptr<CustomizationItemBase> MakeItem() const override { return std::make_unique<T>(); }
};

template <class T, CustomizationType kind>
class CatalogueOf : public CustomizationObjectBase<T> {
public:
    static Handle<CatalogueOf> Instance() { return Catalogue::Of(kind).template As<CatalogueOf>(); }

    CatalogueOf() : CustomizationObjectBase<T>(kind) {}
};

using ColorsSO = CatalogueOf<items::Colors, CustomizationType::PAINT>;
using TexturesSO = CatalogueOf<items::Texture, CustomizationType::TEXTURE>;
using Wheels = CatalogueOf<items::Wheel, CustomizationType::WHEEL>;
using WheelColor = CatalogueOf<items::Colors, CustomizationType::WHEELCOLOR>;
using Windows = CatalogueOf<items::Colors, CustomizationType::WINDOW>;
using Calipers = CatalogueOf<items::Colors, CustomizationType::CALIPER>;
using ChangableSpoilers = CatalogueOf<items::Spoiler, CustomizationType::SPOILER>;
using Neons = CatalogueOf<items::Neon, CustomizationType::NEON>;

}  // namespace tarnline
