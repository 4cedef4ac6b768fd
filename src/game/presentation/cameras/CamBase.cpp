/*
 * Moves and aims a drag-race rig by its phase flags, one step per call; in both methods the finish
 * flag overrides the earlier phases.
 */
#include "game/presentation/cameras/CamBase.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/presentation/cameras/CarAim.h"

namespace tarnline {
namespace {

constexpr float followGap = 2.5f;
constexpr float glideShare = 0.5f;

}  // namespace

void CamBase::Mover(Handle<Transform> player, float speed) {
    if (camCollTrigger) {
        // The goal moves ahead with the rig, so the glide ends by playerSpeed running down and not
        // by arriving.
        ExtensionMethods::MoveTowards(transform, transform->Position() + worldRight,
                                      playerSpeed * glideShare * Time::Delta());
    } else if (isRacePreStart) {
        Vec3 behindCar = transform->Position();
        // Only x follows the car; y and z stay the rig's own. A car at x 10 gives 7.5.
        behindCar.x = player->Position().x - followGap;
        ExtensionMethods::MoveTowards(transform, behindCar, speed * Time::Delta());
    }
}

void CamBase::Rotater(Handle<Transform> player, Handle<Transform> aiCar) {
    if (camCollTrigger) return;
    direction = AimBetweenCars(*mainCam, player->Position(), aiCar->Position(), maxDistance, !isRaceStarted);
}

}  // namespace tarnline
