/*
 * Follows the player's car with an eased position and a fixed distance along the road, and once
 * the car is dead stays where it is and only turns towards it. It does nothing until the first
 * spawn event supplies a target.
 */
#include "game/highway/flow/ChaseCamera.h"

#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"

namespace tarnline::highway {

CONTENT_TYPE(ChaseCamera);

void ChaseCamera::Describe(Fields& fields) {
    fields("offset", offset)("lookAhead", lookAhead)("sideShare", sideShare)("stiffness", stiffness);
}

void ChaseCamera::OnEnable() {
    Listen(RaceEventManager::OnPlayerSpawned, [this](Handle<Transform> player, bool) {
        target = player;
        // Jumps straight to the car, on a respawn too, instead of easing over from the old place.
        transform->SetPosition(player->Position() + offset);
    });
}

void ChaseCamera::LateUpdate() {
    if (!target) return;
    const auto car = target->gameObject->GetComponent<Car>();
    if (car && car->IsDeath()) {
        transform->SetRotation(LookRotation(target->Position() - transform->Position(), worldUp));
        return;
    }
    const Vec3 car3 = target->Position();
    const Vec3 wanted(car3.x * sideShare + offset.x, car3.y + offset.y, car3.z + offset.z);
    // Makes the easing independent of the frame rate: at stiffness 8, one step of 1/30 s closes
    // about 23% of the gap, as do two of 1/60 s.
    const float blend = 1 - std::exp(-stiffness * Time::Delta());
    Vec3 position = Lerp(transform->Position(), wanted, blend);
    // Never let the car pull away along the road: it moves a car length a frame at the top.
    position.z = wanted.z;
    transform->SetPosition(position);
    const Vec3 focus(car3.x * sideShare, car3.y + 1, car3.z + lookAhead);
    transform->SetRotation(LookRotation(focus - position, worldUp));
}

}  // namespace tarnline::highway
