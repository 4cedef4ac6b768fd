#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"

namespace tarnline {

class Gear;

/// The panel of the gear stick. Its buttons are dead until it has handed them the player's car.
class GearParent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Disables every button, and starts again from no gear.
    void GearStarted();
    void ActivateAll();
    /// Hands the scene's player car to every button.
    void GearHandler();
    void SceneChangedAdapter(Scenes cur);

    int gearID = 0;
    /// Kept with the panel's data; nothing reads it.
    bool _new = false;

private:
    std::vector<Handle<Gear>> gears;
};

}  // namespace tarnline
