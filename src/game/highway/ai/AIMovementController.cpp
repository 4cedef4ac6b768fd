#include "game/highway/ai/AIMovementController.h"

#include "engine/platform/Input.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/car/Vehicle.h"

namespace tarnline::highway {
namespace {

/// The glide takes three times as long as the car needs to cover the sideways distance at its forward speed.
constexpr float rampPerTravel = 3;
constexpr float smoothSeconds = 0.1f;
constexpr float idleEdge = 1;

}  // namespace

CONTENT_TYPE(AIMovementController);

Handle<Vehicle> AIMovementController::CarVehicle() {
    if (!vehicle) vehicle = GetComponent<Vehicle>();
    return vehicle;
}

void AIMovementController::Start() {
    x = transform->Position().x;
    normalizedInput = backupNormInput = CarNormalizedX();
    current = 0;
    RaceModeMovement(x);
}

void AIMovementController::OnDestroy() {
    ppfTween.Kill();
    axisTween.Kill();
}

void AIMovementController::RaceModeMovement(float xPos, bool /*emergency*/) {
    x = std::clamp(xPos, xMoveMin, xMoveMax);
    const float carX = transform->Position().x;
    RecomputeBounds();
    dragPosition.x = GameUtil::Normalize(x, xMoveMin, xMoveMax, minS, maxS);
    current = 0;
    SignedPPFSmoothAnim(dragPosition.x < 0 ? -pixelPerFrame : pixelPerFrame, std::abs(carX - xPos));
}

void AIMovementController::SignedPPFSmoothAnim(float end, float dist) {
    signedPPF = 0;
    ppfTween.Kill();
    axisTween.Kill();
    const float speed = CarVehicle() ? vehicle->currentSpeed : 0;
    // At a standstill the glide would take for ever; the car takes its full step instead.
    if (speed <= 0) {
        signedPPF = end;
        return;
    }
    ppfTween = tween::To(this, signedPPF, end, dist / speed * rampPerTravel).SetEase(Ease::Linear);
}

PlayerInput AIMovementController::GetInput() {
    if (!CarVehicle()) return PlayerInput{};
    float a = current + signedPPF;
    if (std::abs(a) >= std::abs(dragPosition.x)) a = dragPosition.x;
    current = a;
    pInput.slideMagnitude = a;
    normalizedInput = GameUtil::Normalize(a, minS, maxS, -1, 1);
    const float carPos = GameUtil::Normalize(normalizedInput, -1, 1, xMoveMin, xMoveMax);
    if (!moveProcess) estimatedCarPosition = carPos;
    pInput.carPos = moveProcess ? estimatedCarPosition : carPos;
    pInput.nos = useNos;
    return pInput;
}

void AIMovementController::RealignInputBoundary() {
    firstPosition = Input::Pointer().position;
    normalizedInput = CarNormalizedX();
    RecomputeBounds();
    // The drag so far was measured from where the car stood when it set off; read against bounds about where a knock
    // has put it, it would send the car that far again, past its target. The glide starts again from here instead,
    // to the same x.
    RaceModeMovement(x);
}

float AIMovementController::IdleMovement() {
    const float to = Random::Range(xMoveMin + idleEdge, xMoveMax - idleEdge);
    RaceModeMovement(to);
    return to;
}

void AIMovementController::Smooth() {
    inRoutine = true;
    ppfTween.Kill();
    ppfTween = tween::To(this, signedPPF, 0.0f, smoothSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        inRoutine = false;
    });
}

}  // namespace tarnline::highway
