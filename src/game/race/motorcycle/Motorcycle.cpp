#include "game/race/motorcycle/Motorcycle.h"

#include "engine/tween/Animator.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/util/GameUtil.h"
#include "game/race/car/SuspensionController.h"

namespace tarnline {
namespace {

/// Degrees either way: a bike lies far lower in a bend than a car ever rolls.
constexpr float leanRange = 28;

// Yaws in degrees. A bar turned right reads just under a full turn, one turned left just over none.
constexpr float rightTurnFrom = 271;
constexpr float rightTurnTo = 359;
constexpr float leftTurnFrom = 1;
constexpr float leftTurnTo = 89;
/// How far the bar turns to play the whole of a turn's state.
constexpr float fullTurnDegrees = 40;

// Fractions of the roll range: where each turn's lean begins, and how much further it goes as the bar turns on.
constexpr float rightTurnRoll = 0.5f;
constexpr float rightTurnRollSpan = 0.1f;
constexpr float leftTurnRoll = 0.4f;
constexpr float leftTurnRollSpan = 0.4f;

// Cross-fades, as fractions of the state that is entered. A turn to the left is taken more sharply.
constexpr float rightTurnFade = 0.1f;
constexpr float leftTurnFade = 0.05f;
constexpr float uprightFade = 0.3f;

// In physics steps: into a lean quickly, and out of it lazily.
constexpr float leanSteps = 30;
constexpr float uprightSteps = 100;
constexpr float upright = 0.5f;

}  // namespace

std::optional<MotorcycleLean> MotorcycleLean::ForYaw(float yaw) {
    if (yaw > rightTurnFrom && yaw < rightTurnTo) {
        const float turn = (rightTurnTo - yaw) / fullTurnDegrees;
        return MotorcycleLean{"RightTurn", rightTurnFade, turn,
                              rightTurnRoll - GameUtil::Normalize(turn, 0, 1, 0, rightTurnRollSpan)};
    }
    if (yaw > leftTurnFrom && yaw < leftTurnTo) {
        const float turn = (yaw - leftTurnFrom) / fullTurnDegrees;
        return MotorcycleLean{"LeftTurn", leftTurnFade, turn,
                              leftTurnRoll - GameUtil::Normalize(turn, 0, 1, 0, leftTurnRollSpan)};
    }
    return std::nullopt;
}

CONTENT_TYPE(Motorcycle);

void Motorcycle::Describe(Fields& fields) {
    fields("animator", animator)("motorHandleSystem", motorHandleSystem);
    fields.Check(animator && motorHandleSystem, "needs the rider's animator and the handlebar");
}

void Motorcycle::OnEnable() {
    Listen(PubSub::On<InputEventArgs>, &Motorcycle::HandleInput);
    Listen(EventManager::OnGameOver, [this] { gameOver = true; });
}

void Motorcycle::Start() {
    suspensionController = GetComponentInParent<SuspensionController>();
    suspensionController->SetHorizontalBound(-leanRange, leanRange);
}

void Motorcycle::HandleInput(const InputEventArgs& input) {
    if (gameOver) {
        tween::Kill(transform);
    } else if (input.onMouseHold) {
        Held();
    } else if (input.onMouseUp) {
        Released();
    }
}

void Motorcycle::Held() {
    const auto lean = MotorcycleLean::ForYaw(motorHandleSystem->EulerAngles().y);
    if (!lean) return;
    animator->CrossFade(lean->state, lean->fade, lean->startTime);
    suspensionController->DORotateHorizontal(lean->roll, leanSteps);
}

void Motorcycle::Released() {
    animator->CrossFade("InSpeed", uprightFade);
    suspensionController->DORotateHorizontal(upright, uprightSteps);
}

}  // namespace tarnline
