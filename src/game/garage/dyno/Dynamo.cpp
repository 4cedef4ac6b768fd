/*
 * Spins the dynamometer's rollers at a full speed times a multiplier, which a press ramps to 1 and
 * a release ramps back to 0. The owner calls Update every frame with its stamina figures, and the
 * next press or release uses the latest of them to time its ramp. Input arrives only after
 * EventSubscriber has been called.
 */
#include "game/garage/dyno/Dynamo.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/garage/drift/DriftRules.h"
#include "game/garage/dyno/DynoCar.h"

namespace tarnline {
namespace {

constexpr float degreesPerSpeed = 10;

// The run-up's share of the stamina, by how far one level leads the other.
constexpr float evenRunUp = 0.7f;
constexpr float slowestRunUp = 1.4f;
constexpr float fastestRunUp = 0.3f;
constexpr float fullLead = 5;

}  // namespace

void DynamoFields::Describe(Fields& fields) {
    fields("rotateParts", rotateParts)("axis", axis)("rotationSpace", rotationSpace)("speed", speed);
}

void RotateCylinders(const std::vector<Handle<Transform>>& parts, Vec3& angles, Axis axis, float speed, Space space) {
    if (axis == Axis::Y) return;
    float& angle = angles[static_cast<int>(axis)];
    for (const auto& part : parts) {
        // At speed 30 and a step of 0.02 seconds this adds 6 degrees for each part, so
        // neighbouring parts stand 6 degrees apart. The wrap keeps the angle from growing without
        // end.
        angle = engine::Repeat(angle + speed * Time::Delta() * degreesPerSpeed, 360);
        space == Space::World ? part->SetEulerAngles(angles) : part->SetLocalEulerAngles(angles);
    }
}

// Stamina level 3 against power level 1 is a lead of 0.4, which gives 0.54. Power ahead by five
// gives 1.4, a run-up longer than the stamina lasts.
float CalculateMaxSpeedReachTime(int staminaLevel, int powerLevel) {
    const float lead = static_cast<float>(staminaLevel - powerLevel) / fullLead;
    return Lerp(evenRunUp, lead < 0 ? slowestRunUp : fastestRunUp, std::abs(lead));
}

Dynamo::Dynamo(Component& host, DynamoFields fields) : host(host), _fields(std::move(fields)) {
    _fields.rotateAxis = ExtensionMethods::GetAxisVector(_fields.axis);
    if (_fields.rotateParts.empty()) return;
    const auto first = _fields.rotateParts.front();
    // The first part's angles stand for all: the others take them over at the first turn.
    _rotateVec = _fields.rotationSpace == Space::World ? first->EulerAngles() : first->LocalEulerAngles();
}

// The state is passed in because a boost that is already running has sent its start event before
// this listens.
void Dynamo::EventSubscriber(bool tireBoostRuns) {
    _staminaRewarded = tireBoostRuns;
    host.Listen(PubSub::On<InputEventArgs>, [this](const InputEventArgs& input) { HandleInput(input); });
    host.Listen(EventManager::OnRewardStarted,
                [this](RewardedType type) { _staminaRewarded |= type == RewardedType::TIRE; });
    host.Listen(EventManager::OnRewardEnded,
                [this](RewardedType type) { _staminaRewarded &= type != RewardedType::TIRE; });
}

void Dynamo::Update(float fullStamina, float staminaLeft) {
    _staminaTimer = fullStamina;
    _staminaCurrentValue = staminaLeft;
    Speed = _fields.speed * _speedMultiplier;
    DynoCar::SetSpeed(Speed);
    RotateCylinders(_fields.rotateParts, _rotateVec, _fields.axis, Speed, _fields.rotationSpace);
}

void Dynamo::HandleInput(const InputEventArgs& input) {
    if (input.onMouseDown) {
        OnMouseDown();
        const auto bonuses = DriftBonuses::Current();
        // With 10 seconds left and even levels, the run-up takes 7 seconds.
        RampTo(1, _staminaCurrentValue * CalculateMaxSpeedReachTime(bonuses.staminaLevel, bonuses.powerLevel));
    }
    if (input.onMouseUp) {
        OnMouseUp();
        // The run-down lasts as long as the stamina that was used: 5 seconds when 15 of 20 are
        // left. Under the tyre boost nothing is used, and the rollers would stop dead, so the full
        // time is taken.
        RampTo(0, _staminaRewarded ? _staminaTimer : _staminaTimer - _staminaCurrentValue);
    }
}

void Dynamo::RampTo(float multiplier, float seconds) {
    // Two ramps would both write the multiplier. The new one goes on from the value reached, so a
    // quick release does not jump to full speed first.
    _speedTween.Kill();
    _speedTween = tween::To(&host, _speedMultiplier, multiplier, seconds).SetEase(Ease::Linear);
}

}  // namespace tarnline
