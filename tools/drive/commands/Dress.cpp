// What the player's car is seen to wear. It looks at the renderers, and takes no catalogue's word for it.

#include "drive/Vocabulary.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/customization/catalogues/Catalogues.h"

namespace tarnline::drive {
namespace {

/// Empty when nothing is drawn at or below that object of the car.
template <class T = MeshRenderer>
Handle<T> RendererAt(std::string_view path) {
    return LeagueManager::instance->currentCar->transform->Find(path)->GetComponentInChildren<T>();
}

// No renderer counts as no mesh, so an empty mount on the car equals an item whose object has no
// mesh. That is how a bare mount can match an item.
Handle<Mesh> MeshOf(Handle<MeshRenderer> renderer) {
    return renderer ? renderer->mesh : nullptr;
}

// Compares what the car's renderers show with what the item would put there. Paint-like kinds
// compare a material's color exactly, and mounted kinds compare the mesh itself. The item must be
// of the type its `CustomizationType` calls for, as each case reads it through that type.
bool IsWorn(Catalogue::Item item) {
    constexpr std::string_view body = "Skeleton/Chassis/Body";
    // One wheel speaks for the set: both the wheel and its color are judged by this holder alone.
    constexpr std::string_view wheel = "Wheels/RL/Holder";
    const auto colors = [&](std::string_view path) {
        return RendererAt(path)->SharedMaterial()->color == item.As<items::Colors>()->MaterialProp.Color1;
    };
    const auto isMounted = [](Handle<GameObject> original, std::string_view path) {
        // Only the search in the item's own object asks for inactive children too. The search on
        // the car does not, as it is after what is seen.
        return MeshOf(RendererAt(path)) ==
               MeshOf(original->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive));
    };
    switch (item->CustomizationType) {
        using enum CustomizationType;
        case PAINT: return colors(body);
        case WHEELCOLOR: return colors(wheel);
        case WINDOW: return colors("Skeleton/Chassis/Windows");
        case CALIPER: return colors("Wheels/RearCalipers");
        case TEXTURE: return RendererAt(body)->SharedMaterial()->texture == item.As<items::Texture>()->Settings.Texture;
        case WHEEL: return isMounted(item.As<items::Wheel>()->WheelObject, wheel);
        case SPOILER: return isMounted(item.As<items::Spoiler>()->SpoilerObject, "Skeleton/Chassis/SpoilerMount");
        case NEON: {
            const auto neon = RendererAt<SpriteRenderer>("Neon");
            const Color color = item.As<items::Neon>()->NeonColor;
            // An item with a fully transparent color stands for no neon, so it is worn when the
            // renderer is off. With the renderer on, the colors must be equal, alpha included.
            return neon->IsEnabled() ? neon->color == color : color.a == 0;
        }
        // A kind without a case above matches no item.
        default: return false;
    }
}

const NamedValue worn("worn", [](Words& words) -> Reading {
    // The kind is parsed with the line, so a misspelled one fails before the journey reaches this
    // reading.
    const CustomizationType kind = words.As("a kind of item, such as PAINT", ParseEnum<CustomizationType>);
    return [kind](Driver&) -> Value {
        const auto& items = Catalogue::Of(kind)->GetItemList();
        // The first match in the catalogue's order wins, so of two items that look the same the
        // earlier one is named.
        const auto found = std::ranges::find_if(items, IsWorn);
        return found == items.end() ? "" : (*found)->uniqueName;
    };
});

const NamedValue fitted("fitted", [](Words& words) -> Reading {
    return [part = words.Text("a part's name")](Driver&) -> Value {
        const auto car = LeagueManager::instance->currentCar->transform;
        // A motorcycle's chassis sits in the frame that lifts for a wheelie.
        auto found = car->Find("Skeleton/Chassis/Parts/" + part);
        if (!found) found = car->Find("Skeleton/Frame/Chassis/Parts/" + part);
        // A part that is missing under both paths is a failure, so that a misspelled name is not
        // taken for a part that is there but switched off, which gives false.
        if (!found) throw Failure("the car has no part " + part);
        return found->gameObject->IsActiveSelf();
    };
});

}  // namespace
}  // namespace tarnline::drive
