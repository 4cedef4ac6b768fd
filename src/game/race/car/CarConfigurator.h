#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

enum class GameModes { DRIFT, DRAG, DYNO };

/// What belongs to one use of the player's car.
struct ModeFields {
    GameModes mode = GameModes::DRIFT;
    std::vector<Handle<Collider>> colliders;
    /// Those of `DRAG` are never enabled. `DRIFT` needs at least one, or the car is not placed.
    std::vector<Handle<Component>> objects;
    std::vector<Handle<GameObject>> gameObjects;
    Handle<Rigidbody> rb;
    /// In a race, x comes from the start marker.
    Vec3 initialPos;
    Vec3 initialRotation;
    Vec3 initialScale{1};

    void Describe(Fields& fields);
};

/// The player has one car, which outlives the scenes. This switches it between drifting, racing and the dynamometer.
class CarConfigurator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Scenes currentScene);
    void DriftSceneController();
    void DragSceneController();
    /// Takes the car out of the garage's tree, which is about to be destroyed. Any race button does.
    void NullParenter(RewardedType /*type*/ = {});
    /// The garage set-up needs no word from outside.
    void DriftInit(bool /*status*/) {}

    ModeFields currentMode;
    bool isDynoCar = false;
    /// The car stands behind the line. The roll-in waits for this, and clears it.
    bool positionReady = false;

private:
    void Awake() override;
    void OnEnable() override;

    const ModeFields& FindMode(GameModes mode) const;
    void ActivateMode(const ModeFields& mode);
    void DeactivateMode(const ModeFields& mode);
    void NewDragInit(const ModeFields& mode);
    void Place(const ModeFields& mode, Vec3 position);

    std::vector<ModeFields> modes;
    /// The next garage has yet to be set up for.
    bool firstTime = true;
};

}  // namespace tarnline
