/*
 * Moves a car by restarting short tweens on every update: forward from its current speed, sideways
 * and in yaw from the input. Contacts and obstacles take over through shared flags: stopInputs
 * swaps the input for values that Crash animates, stopAcceleration leaves the speed to a running
 * speed change, and stopAll suspends steering and acceleration together. When such a phase ends,
 * the input is realigned with the car's new place before control returns.
 */
#include "game/highway/car/Vehicle.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/car/DrivingRules.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/NosController.h"
#include "game/race/car/SuspensionController.h"

namespace tarnline::highway {
namespace {

/// The lateral move lasts nine steps and the turn sixteen, so the car leans into a drag and out of it.
constexpr float lateralSteps = 9;
constexpr float yawSteps = 16;
// Turns a steering gap into yaw: a gap of 0.27 gives -5.4.
constexpr float yawPerGap = -20;
constexpr float rollRange = 16;
constexpr float rollSeconds = 10;
/// Above this share of its step the car pitches back.
constexpr float hardPull = 0.5f;

// A gap like the one read from the input, so it passes through RotateVector as steering does.
constexpr float crashYaw = 0.27f;
constexpr float crashLegSeconds = 0.1f;
/// A pushed car overshoots its new line a little before it settles.
constexpr float crashOvershoot = 1.2f;
// As long as the two legs of the crash tweens together, so the input comes back when they end.
constexpr float crashHoldSeconds = 0.2f;
constexpr float slowDownLegSeconds = 0.33f;
constexpr float slowDownRebound = 0.5f;
constexpr float slowDownAccUnit = -0.3f;
constexpr float speedUpKeep = 0.25f;
constexpr float respawnSpeed = 25;

float Step() {
    return Time::fixedDelta;
}

}  // namespace

// The nitro controller must already be on the object, because its events are bound here and not
// looked for again. A car without one stops at the check.
void PlayerVehicle::Initialize(CarType type) {
    Vehicle::Initialize(type);
    if (UserInput()) inputController->UpdateNormalizedInput();
    nosController = GetComponent<NosController>();
    if (!nosController) return;
    nosController->OnNosActive.Add(this, &PlayerVehicle::OnNosActive);
    nosController->OnNosRelease.Add(this, &PlayerVehicle::OnNosRelease);
}

// Looked up on first use and kept; while none is found, the next call tries again.
Handle<InputController> PlayerVehicle::UserInput() {
    if (!inputController) inputController = GetComponent<InputController>();
    return inputController;
}

float PlayerVehicle::SpeedConstant() const {
    return RaceProperties::Instance()->speedConstant;
}

// The speed tweens write to this object's fields and the moves to its transform, so both sets have
// to end here.
void PlayerVehicle::OnDestroy() {
    tween::Kill(this);
    tween::Kill(transform);
}

// The forward move comes before the race check, so a car with speed rolls on before the start and
// while stopAll is set. Steering and acceleration wait for both.
void PlayerVehicle::ZTUpdate() {
    if (death) return;
    CarEngine();
    if (!RaceController::RaceStarted() || stopAll || !UserInput()) return;

    moveVector = Vec3(0);
    pInput = inputController->GetInput();
    // While the nitro burns it is not asked for again.
    if (pInput.nos && !nos) UseNos();
    Accelerate(Ease::Linear);

    // During a contact the car follows the line that Crash animates instead of the player's.
    const float targetX = stopInputs ? externalPos : pInput.carPos;
    // The old move is dropped and a full-length one begins from the present x, so the car closes
    // part of the gap on each update and follows a changing target smoothly.
    horizontalTween.Kill();
    horizontalTween = tween::MoveX(transform, targetX, lateralSteps * Step()).SetEase(Ease::Linear);

    const float gap = stopInputs ? externalEuler : inputController->GetNormalizedEulerAngle();
    rotationVector.y = RotateVector(gap);
    rotateTween = tween::LocalRotate(transform, {0, rotationVector.y, 0}, yawSteps * Step()).SetEase(Ease::Linear);
}

void PlayerVehicle::CarEngine() {
    // Motion per frame is scaled by the physics step, not by the frame's length.
    moveVector.z = transform->Position().z + currentSpeed / SpeedConstant() * Step();
    forwardTween.Complete();
    forwardTween = tween::MoveZ(transform, moveVector.z, Step()).SetEase(Ease::Linear);
}

// Returns the yaw and leans the body to match. A yaw of -5.4 becomes (-5.4 + 16) / 32, about 0.33,
// where 0.5 is upright.
float PlayerVehicle::RotateVector(float diffRotate) {
    const float yaw = diffRotate * yawPerGap;
    if (suspension) suspension->DORotateHorizontal(GameUtil::Normalize(yaw, -rollRange, rollRange, 0, 1), rollSeconds);
    return yaw;
}

void PlayerVehicle::UseNos() {
    if (nosController) nosController->UseNosIfAvailable();
}

void PlayerVehicle::Accelerate(Ease ease) {
    // While SlowDown or SpeedUp runs, its tween owns currentSpeed, and a second writer would fight
    // it.
    if (RaceController::RaceComplete() || stopAcceleration) return;
    // Nitro raises the top speed and pulls harder; a booster alone pulls harder towards the usual
    // top.
    const float vmax = nos ? Speed + nosExtraSpeed : Speed;
    const SpeedStep step = AccelerationStep(currentSpeed, vmax, Acceleration, Step(), nos || booster);
    toAdd = step.toAdd;
    accUnit = step.accUnit;
    accelerationTween.Kill();
    accelerationTween = tween::To(this, currentSpeed, step.target, Time::Delta()).SetEase(ease);

    if (!suspension) return;
    // The share of the base step really added. Without a boost, a car at 40 of 100 has 0.6 and
    // pitches back, while at 50 it no longer does. Above the top speed the share is negative and
    // tips it the other way.
    const float share = 1 - step.accUnit;
    if ((toAdd > 0 && share > hardPull) || toAdd < 0) suspension->DORotateVertical(share);
}

// With the flag cleared the top speed falls by 40 at once, but the car's speed drains bit by bit
// through AccelerationStep.
void PlayerVehicle::OnNosRelease() {
    nos = false;
    if (UserInput()) inputController->ResetNOS();
}

// Starts the push, the turn and the speed change of a contact. Another contact is ignored until
// OpenInputs, so pushes do not pile up.
void PlayerVehicle::Crash(Handle<Transform> other) {
    if (stopInputs) return;
    stopInputs = true;
    const Vec3 self = transform->Position();
    const float dx = other->Position().x - self.x;
    const float dz = other->Position().z - self.z;
    const float pushedX = CrashPushX(self.x, other->Position().x);
    // The animated values start from where the car is, so taking over from the input causes no
    // jump.
    externalPos = self.x;
    externalEuler = 0;

    tween::Sequence(this)
        .Append(tween::To(this, externalEuler, dx > 0 ? crashYaw : -crashYaw, crashLegSeconds).SetEase(Ease::OutQuad))
        .Append(tween::To(this, externalEuler, 0.0f, crashLegSeconds).SetEase(Ease::InQuad));
    // From x = 0 beside a car at 0.8, the line runs to -1.92 and settles at -1.6.
    tween::Sequence(this)
        .Append(tween::To(this, externalPos, crashOvershoot * pushedX, crashLegSeconds).SetEase(Ease::InOutSine))
        .Append(tween::To(this, externalPos, pushedX, crashLegSeconds).SetEase(Ease::InOutSine));

    const CrashSpeed response = CrashSpeedResponse(dz);
    if (response.kind == CrashSpeed::SlowDown) SlowDown(response.force);
    if (response.kind == CrashSpeed::SpeedUp) SpeedUp(response.force, crashLegSeconds);
    Invoke(&PlayerVehicle::OpenInputs, crashHoldSeconds);
}

void PlayerVehicle::OpenInputs() {
    // Realigned while the contact still holds the line, before the next update steers by the input
    // again.
    RealignInput();
    stopInputs = false;
}

void PlayerVehicle::RealignInput() {
    if (!UserInput()) return;
    inputController->UpdateNormalizedInput();
    inputController->RealignInputBoundary();
}

void PlayerVehicle::SlowDown(float force) {
    const auto data = InGameDataController::instance;
    // Without race data the level counts as challenging, which leaves the force whole outside the
    // tutorial.
    const RaceDifficulty difficulty = data ? data->GetRaceDifficulty() : RaceDifficulty::CHALLENGING;
    const bool tutorial = RaceController::TutorialRace();
    force *= SlowDownFactor(carType == CarType::PLAYER, difficulty, tutorial);
    // The first speed change wins: one that arrives while another runs is dropped.
    if (stopAcceleration) return;
    stopAcceleration = true;

    // Taken before the tweens start to change currentSpeed. From 100 with a force of 20, the speed
    // dips to 80 and recovers to 90.
    const float end = currentSpeed - slowDownRebound * force;
    accelerationTween.Kill();
    speedTween.Kill();
    speedTween =
        tween::Sequence(this)
            .Append(tween::To(this, currentSpeed, currentSpeed - force, slowDownLegSeconds).SetEase(Ease::InSine))
            .Append(tween::To(this, currentSpeed, end, slowDownLegSeconds).SetEase(Ease::OutSine))
            .AppendCallback(this, &PlayerVehicle::ActivateAcceleration);
    accUnit = slowDownAccUnit;
    if (suspension) suspension->DORotateVertical(-1);
}

// From 100 with a force of 50 and a time of 0.1, the speed reaches 150 in 0.1 s and settles at
// 112.5 over another 0.2 s.
void PlayerVehicle::SpeedUp(float force, float time) {
    if (stopAcceleration) return;
    stopAcceleration = true;
    const float keep = currentSpeed + speedUpKeep * force;
    accelerationTween.Kill();
    speedTween.Kill();
    speedTween = tween::Sequence(this)
                     .Append(tween::To(this, currentSpeed, currentSpeed + force, time).SetEase(Ease::InSine))
                     .Append(tween::To(this, currentSpeed, keep, 2 * time).SetEase(Ease::OutSine))
                     .AppendCallback(this, &PlayerVehicle::ActivateAcceleration);
}

void PlayerVehicle::ActivateAcceleration() {
    // After the finish acceleration stays off, so a late callback cannot undo StopCar.
    if (RaceController::RaceComplete()) return;
    stopAcceleration = false;
    RealignInput();
}

void PlayerVehicle::SetSpeed(float newSpeed, float time) {
    accelerationTween.Kill();
    speedTween.Kill();
    speedTween = tween::To(this, currentSpeed, newSpeed, time).SetEase(Ease::OutSine);
}

// Leaves the top speed alone and makes AccelerationStep pull 2.5 times as hard for the given time.
void PlayerVehicle::Boost(float time) {
    booster = true;
    tween::Delay(this, time).OnComplete(this, [this] { booster = false; });
}

// Slides the car to a new line past an obstacle. It keeps rolling forward meanwhile, and the input
// is realigned to that line before steering resumes.
void PlayerVehicle::StaticObstacle(float newPos, float time) {
    horizontalTween.Kill();
    stopAll = true;
    horizontalTween = tween::MoveX(transform, newPos, time).SetEase(Ease::OutSine).OnComplete(this, [this] {
        RealignInput();
        stopAll = false;
    });
}

// Ends acceleration without braking: CarEngine keeps the car rolling at the speed it has.
void PlayerVehicle::StopCar() {
    stopInputs = false;
    stopAcceleration = true;
}

void PlayerVehicle::ResetInputs() {
    RealignInput();
}

void PlayerVehicle::SetInputActivity(bool active) {
    if (UserInput()) inputController->inputsActive = active;
}

void PlayerVehicle::Respawn(Vec3 position) {
    // Moves still running would drag the car back towards its old line after it is placed.
    tween::Kill(transform);
    horizontalTween.Kill();
    accelerationTween.Kill();
    speedTween.Kill();
    StopAllCoroutines();
    transform->SetLocalRotation(Quat(1, 0, 0, 0));
    transform->SetPosition(position);
    currentSpeed = respawnSpeed;
    // Comes after the new position is set, so the input is matched to that place and not to the
    // old one.
    RealignInput();
}

}  // namespace tarnline::highway
