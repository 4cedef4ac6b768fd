/*
 * Readies the stick's buttons when told that the drag scene is current: each gets the player's car
 * and is then disabled until ActivateAll() is called.
 */
#include "game/race/stick/GearParent.h"

#include "game/race/car/PlayerCarMovement.h"
#include "game/race/stick/Gear.h"

namespace tarnline {

CONTENT_TYPE(GearParent);

void GearParent::Describe(Fields& fields) {
    fields("gears", gears);
}

void GearParent::GearStarted() {
    for (const auto& gear : gears) gear->ButtonHandler(false);
    gearID = 0;
}

void GearParent::ActivateAll() {
    for (const auto& gear : gears) gear->ButtonHandler(true);
}

void GearParent::GearHandler() {
    // Inactive objects count too, so a car that is not switched on yet is still found.
    const auto player = FindObjectOfType<PlayerCarMovement>(Search::IncludeInactive);
    for (const auto& gear : gears) gear->SetPlayer(player);
}

void GearParent::SceneChangedAdapter(Scenes cur) {
    if (cur != Scenes::DRAG) return;
    GearHandler();
    GearStarted();
}

}  // namespace tarnline
