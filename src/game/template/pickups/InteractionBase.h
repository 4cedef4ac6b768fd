#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace tarnline::runner {

inline bool IsPlayer(const Collider& collider) {
    return collider.gameObject->tag == "Player";
}

/// Reacts to the first touch of the player, and never again.
class InteractionBase : public Component {
protected:
    virtual void OnInteract(Vec3 playerPosition) = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other) && !std::exchange(isTriggered, true)) OnInteract(other.transform->Position());
    }

    bool isTriggered = false;
};

}  // namespace tarnline::runner
