/*
 * Switches a camera on when the player's car enters the trigger, then moves it towards TargetPoint
 * at a pace tied to the car's speed. The trigger stores the car, and that handle is what sets
 * LateUpdate going.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/race/car/PlayerCarMovement.h"

namespace tarnline {

/// A second camera, which takes over when the player passes this trigger and closes in on a point.
class FinishCamera : public Component {
public:
    void Describe(Fields& fields) override {
        fields("startPos", startPos)("TargetPoint", TargetPoint)("_camera", _camera);
    }

private:
    /// Of the car's speed.
    static constexpr float speedShare = 0.09f;
    static constexpr float leastRatio = 0.02f;

    void Start() override { maxDistance = CurrentDistance(); }

    void OnTriggerEnter(Collider& other) override {
        // Colliders that do not belong to the player's car find no PlayerCarMovement and change
        // nothing.
        if (const auto car = other.GetComponentInParent<PlayerCarMovement>()) {
            playerCar = car;
            _camera->SetEnabled(true);
        }
    }

    void LateUpdate() override {
        // Waits for the trigger, and avoids dividing by 0 when startPos and TargetPoint coincided
        // at Start.
        if (!playerCar || maxDistance == 0) return;
        // The 1 added to the car's speed keeps the camera creeping on even when the car stands
        // still.
        const float speed = (playerCar->GetInstantSpeed() + 1) * CalculateDistanceRatio() * speedShare;
        ExtensionMethods::MoveTowards(_camera->transform, TargetPoint->Position(), speed * Time::Delta());
    }

    float CalculateDistanceRatio() const { return CurrentDistance() / maxDistance + leastRatio; }
    float CurrentDistance() const { return glm::distance(startPos, TargetPoint->Position()); }

    Vec3 startPos;
    Handle<Transform> TargetPoint;
    Handle<Camera> _camera;

    Handle<PlayerCarMovement> playerCar;
    float maxDistance = 0;
};

CONTENT_TYPE(FinishCamera);

}  // namespace tarnline
