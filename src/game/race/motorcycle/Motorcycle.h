#pragma once

#include "game/Prelude.h"

namespace tarnline {

class SuspensionController;
struct InputEventArgs;

/// Leans the motorcycle and its rider into the way the handlebar points while the screen is held, and stands them up
/// again when it is let go. It only animates.
class Motorcycle : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;

    void HandleInput(const InputEventArgs& input);
    void Held();
    void Released();

    Handle<Animator> animator;
    /// Its yaw in the world says which way the bike is turning.
    Handle<Transform> motorHandleSystem;
    /// The bike's own, found as this starts.
    Handle<SuspensionController> suspensionController;
    /// The race is lost: the bike no longer answers the finger.
    bool gameOver = false;
};

/// How the motorcycle leans for a handlebar pointing `yaw` degrees round in the world, in [0, 360).
struct MotorcycleLean {
    /// Empty when the handlebar points nowhere that leans: straight on, sideways or backwards.
    static std::optional<MotorcycleLean> ForYaw(float yaw);

    std::string_view state;
    /// Fractions of the turn's state: of the cross-fade into it, and where it starts.
    float fade = 0;
    float startTime = 0;
    /// Of the roll range; 0.5 is upright when the range is even.
    float roll = 0;
};

}  // namespace tarnline
