#pragma once

#include "game/Prelude.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

class CustomizationApplier;

/// A tab of the menu, and the tuning that opens it.
struct CustomizationQuestConnection {
    void Describe(Fields& fields) { fields("Type", Type)("ConnectedQuestID", ConnectedQuestID); }

    CustomizationType Type = CustomizationType::NONE;
    int ConnectedQuestID = 0;
};

struct LeagueCustomizationConnection {
    void Describe(Fields& fields) {
        fields("LeagueID", LeagueID)("CustomizationQuestConnection", CustomizationQuestConnection);
    }

    int LeagueID = 0;
    /// The league's tabs.
    std::vector<tarnline::CustomizationQuestConnection> CustomizationQuestConnection;
};

/// A car's whole look in one record, for a tool that keeps sets of looks. The game stores each kind on its own.
struct CustomizationLoadout {
    engine::Color Paint{1, 1, 1, 0};
    int IsTextureOn = 0;
    int TextureID = 0;
    int Spoiler = -1;
    int Siren = -1;
    int Wheel = -1;
};

/// Knows which car is being dressed and which tabs its league has opened, and hands out what tunings and wins unlock.
/// It lasts the whole run, beside the interface whose menu it fills, which the garage scene does not hold.
class CustomizationManager : public Component {
public:
    static inline Handle<CustomizationManager> Instance;

    static inline Event<Handle<CustomizationApplier>> OnVehicleChanged;
    static inline Event<CustomizationType, int> OnSelectItem;
    static void VehicleChangedEvent(Handle<CustomizationApplier> vehicle) { OnVehicleChanged(vehicle); }
    /// Has the car show the item of that kind that is being previewed.
    static void SelectItem(CustomizationType type, int id) { OnSelectItem(type, id); }

    void Describe(Fields& fields) override;

    /// A picture for tools that list the items; the menu takes each item's own.
    Handle<Sprite> ItemSprite;

    /// Takes the league's present car as the one to dress.
    void SetApplier();
    void SetTarget(Handle<CustomizationApplier> newTarget) { CurrentApplier = newTarget; }

    /// It has no tabs for a league that the table leaves out.
    LeagueCustomizationConnection GetCurrentLeagueCustomizationConnection() const;
    bool IsTabAvailable(CustomizationType targetType) const;
    /// Shows the panel, with the name of the tuning to buy, for as long as the tab is closed.
    void SetTabAvailability(CustomizationType currentType, Handle<GameObject> lockedPanel, Handle<Text> infoText) const;

    /// Equips the items that come with the tuning.
    void QuestCompletedAction(int questID);
    /// Has the win panel show the item that this win unlocks. `levelID` is the league's level before the win.
    void RaceCompletedAction(int levelID);

    // Each has the car show the item that is being previewed, if it can. Only the spoiler looks at the id.
    void Paint(int id);
    void TexturePaint(int id);
    void ChangeWheels(int wheelIndex);
    void Spoiler(int index);
    void UpdateNeon(int id);
    void UpdateWindow(int id);
    void UpdateCaliper(int id);
    void UpdateRim(int id);
    /// Puts the body material back into the painted slots, whichever material is given.
    void Paint(Handle<Material> material);

    /// Empty for a car that cannot be dressed.
    Handle<CustomizationApplier> CurrentApplier;
    /// The menu is open. Never set in an event league.
    bool IsCustomizationEnabled = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnOnSelectItem(CustomizationType type, int id);

    std::vector<LeagueCustomizationConnection> leagueCustomizationConnection;
};

}  // namespace tarnline
