#include "engine/physics/Collider.h"
#include "game/core/events/EventManager.h"
#include "game/race/car/PlayerCarMovement.h"

namespace tarnline {

/// A trigger on the track that announces the player's approach to the line.
class CameraFinish : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.GetComponentInParent<PlayerCarMovement>())
            EventManager::instance->CameraFinish(transform->Position());
    }
};

CONTENT_TYPE(CameraFinish);

}  // namespace tarnline
