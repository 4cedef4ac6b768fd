/*
 * Builds a race car around a model and then runs its health, nitro, name tag, engine sound and
 * finish, while the attached vehicle does the moving. InitializeCar has to run first, because
 * InitializeCarType hands on the parts it found and adds the vehicle, input and nitro components
 * by type; speed and acceleration can be set after that. ZTUpdate then moves the vehicle,
 * refreshes the player's screen and sound, takes the next top speed from the curve and looks for
 * the finish. Damage arrives through SetHealth, which at 0 leads to the wreck, its throw and a
 * delayed respawn.
 */
#include "game/highway/car/Car.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/garage/drift/CarController.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/ai/AIBrain.h"
#include "game/highway/ai/AIMovementController.h"
#include "game/highway/ai/AITarget.h"
#include "game/highway/ai/RandomNames.h"
#include "game/highway/camera/CameraController.h"
#include "game/highway/camera/CameraFX.h"
#include "game/highway/car/DrivingRules.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/contact/CarInteractionController.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/hud/RacingGameScreen.h"
#include "game/highway/input/InputController.h"
#include "game/highway/input/NosController.h"
#include "game/highway/traffic/TrafficParts.h"
#include "game/presentation/effects/ExhaustFX.h"
#include "game/presentation/sound/EngineVoice.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/race/car/CarConfigurator.h"
#include "game/race/car/DragCarMovement.h"
#include "game/race/car/SuspensionController.h"
#include "game/race/car/WheelRotater.h"
#include "game/race/opponent/AICarController.h"
#include "game/race/physical/DragCarController.h"

namespace tarnline::highway {
namespace {

constexpr float fullHealth = 100;
constexpr float barSeconds = 0.33f;
// The red bar starts this long after the last hit, so the health just lost stays visible behind
// the front bar for a moment.
constexpr float redBarDelay = 0.5f;
constexpr float tagFadeSeconds = 1;
constexpr float boostAnimationDelay = 0.13f;
// With a player acceleration of 50, rival 0 starts at 50 + 20 + 3 * 2 = 76, rival 1 at 73, rival 2
// at 70 and rival 3 at 67.
constexpr float rivalStartBoost = 20;
constexpr float rivalStartBoostPerPlace = 3;
constexpr float rivalStartBoostSeconds = 5;
// Counted from the throw, not from the hit that destroyed the car.
constexpr float respawnDelay = 1.5f;
/// The engine's sound runs a little past the top speed, so that the top is not the limiter.
constexpr float rpmHeadroom = 30;
// Used both as the maximum given to the engine sound and as the end of the range in ZTUpdate; the
// two have to agree.
constexpr float soundTopRpm = 3600;
/// Thrown sideways by its x, up and back: an acceleration, whatever the mass.
constexpr float throwPerX = 200;
constexpr float throwUp = -330;
constexpr float throwBack = -500;
constexpr float reviveSpeed = 60;
/// Each rival after the first keeps this much less of its speed and acceleration.
constexpr float strengthStepPerRival = 0.05f;

}  // namespace

CONTENT_TYPE(Car);

void Car::Describe(Fields& fields) {
    fields("carSlot", carSlot)("indicatorCanvas", indicatorCanvas)("playerNameText", playerNameText);
    fields("playerPosText", playerPosText)("healthFillerImage", healthFillerImage);
    fields("healthFillerRedImage", healthFillerRedImage);
}

// A nitro controller that is missing here is bound by InitializeCarType when it adds one, so this
// branch serves a car that is enabled again later.
void Car::OnEnable() {
    Listen(RaceEventManager::OnGameStart, &Car::OnGameStart);
    Listen(RaceEventManager::OnOvertake, &Car::OnOvertake);
    if (nosController) {
        Listen(nosController->OnNosActive, &Car::OnNosActive);
        Listen(nosController->OnNosRelease, &Car::OnNosRelease);
    }
    // The type is PLAYER by default, so the check on the vehicle is what keeps a car that is not
    // yet built out of the race's updates.
    if (type != CarType::TRAFFIC && vehicle && RaceController::instance) RaceController::instance->RegisterUpdate(this);
}

void Car::OnDisable() {
    // In a scene's teardown the race may already be gone.
    if (RaceController::instance) RaceController::instance->RemoveUpdate(this);
}

// Waiting calls, coroutines and tweens all refer to this car, so they end with it.
void Car::OnDestroy() {
    if (IsPlayer()) RaceEventManager::PlayerDestroy();
    CancelInvoke();
    StopAllCoroutines();
    tween::Kill(this);
}

// Finds the parts on the template and the model, and strips the model of whatever would move it.
// InitializeCarType depends on the handles stored here.
void Car::InitializeCar(Handle<GameObject> model) {
    graphic = model;
    mainCollider = GetComponentInChildren<Collider>(Search::IncludeInactive);
    aiTarget = GetComponentInChildren<AITarget>(Search::IncludeInactive);
    _rigidbody = GetComponent<Rigidbody>();
    interactionController = GetComponent<CarInteractionController>();
    if (indicatorCanvas)
        indicatorCanvasGroup = indicatorCanvas->GetComponentInChildren<CanvasGroup>(Search::IncludeInactive);
    wheelRotater = model->GetComponentInChildren<WheelRotater>(Search::IncludeInactive);
    engineSound = model->GetComponentInChildren<EngineVoice>(Search::IncludeInactive);

    // The model keeps its place in the world while it changes parent; without a slot it hangs from
    // the car itself.
    model->transform->SetParent(carSlot ? carSlot : Handle<Transform>(transform), Keep::WorldPose);
    if (EventManager::instance) EventManager::QuestsLoaded();
    // Tweens move the car while it drives, so physics must not push it. ThrowWreck lifts this for
    // the wreck.
    if (_rigidbody) _rigidbody->isKinematic = true;

    // The model drives itself in the other modes; here the car's vehicle does.
    for (const auto& drive : model->GetComponentsInChildren<DragCarMovement>(Search::IncludeInactive)) Destroy(drive);
    for (const auto& drive : model->GetComponentsInChildren<DragCarController>(Search::IncludeInactive)) Destroy(drive);
    for (const auto& drive : model->GetComponentsInChildren<AICarController>(Search::IncludeInactive)) Destroy(drive);
    for (const auto& drive : model->GetComponentsInChildren<CarController>(Search::IncludeInactive)) Destroy(drive);
    for (const auto& setup : model->GetComponentsInChildren<CarConfigurator>(Search::IncludeInactive)) Destroy(setup);
    // A second body on the model would simulate apart from the car's own, which has to carry the
    // model.
    if (const auto body = model->GetComponent<Rigidbody>()) Destroy(body);

    suspension = model->GetComponentInChildren<SuspensionController>(Search::IncludeInactive);
    carFX = model->GetComponentInChildren<ExhaustFX>(Search::IncludeInactive);
    if (carFX) carFX->StartSmoke();
}

// Adds the components that a type needs, then runs the setup that the types share. It expects
// InitializeCar to have filled the graphic, suspension, collider and body, and it is what creates
// the vehicle, so calls that write to the vehicle have no effect before it.
void Car::InitializeCarType(CarType carType) {
    type = carType;
    // Hidden for every type first. SetupIndicatorCanvas shows it again for rivals and police,
    // while the player's waits for OnGameStart.
    if (indicatorCanvas) indicatorCanvas->SetActive(false);
    switch (type) {
        case CarType::TRAFFIC:
            // The traffic's own vehicle and its block move it; it has no frame of its own.
            gameObject->name = "Traffic_" + (graphic ? graphic->name : std::string());
            vehicle = gameObject->AddComponent<TrafficVehicle>();
            // The pool keys the car by its model's id.
            if (const auto model = GetComponentInChildren<TrafficCarGraphic>(Search::IncludeInactive))
                vehicle->ID = model->ID;
            break;
        case CarType::AI:
            vehicle = gameObject->AddComponent<RaceAICar>();
            inputController = gameObject->AddComponent<AIMovementController>();
            if (RaceController::instance) RaceController::instance->RegisterUpdate(this);
            // The brain hangs from mainCollider, which InitializeCar found; without that collider
            // the rival gets an error in the log and no brain.
            SetupBrain();
            SetupIndicatorCanvas(std::string(UI::Concretes::Leaderboard::RandomNames::GetRandomName()));
            break;
        // Police cars share the player's components, but IsPlayer() is false for them, so they
        // skip the speed display, the camera effects and the nitro for overtaking.
        case CarType::PLAYER:
        case CarType::POLICE:
            vehicle = gameObject->AddComponent<RacePlayerCar>();
            inputController = gameObject->AddComponent<PlayerInputController>();
            if (RaceController::instance) RaceController::instance->RegisterUpdate(this);
            nosController = gameObject->AddComponent<NosController>();
            // The controller was added just now, so an earlier OnEnable cannot have bound these
            // two events.
            Listen(nosController->OnNosActive, &Car::OnNosActive);
            Listen(nosController->OnNosRelease, &Car::OnNosRelease);
            SetupIndicatorCanvas("YOU");
            EventManager::SetMaxRPM(0, soundTopRpm);
            // The player follows one common curve; a rival gets its own from
            // InitializeDifficultyCurve.
            speedCurve = RaceProperties::Instance()->playerCurve;
            break;
    }
    // Goes through the damage rule to start both bars filling: the front one at once, the red one
    // half a second later.
    SetHealth(fullHealth);
    if (interactionController) interactionController->Initialize(type);
    if (aiTarget) aiTarget->Initialize(type, vehicle);
    if (!vehicle) return;
    // The suspension and body are handed over first, so that the vehicle's Initialize already
    // finds them.
    vehicle->SetSuspensionController(suspension);
    vehicle->rigidbody = _rigidbody;
    vehicle->Initialize(type);
}

// Puts a copy of the brain template on the rival's collider.
void Car::SetupBrain() {
    const auto prefab = RaceProperties::Instance()->aiBrainPrefab;
    if (!prefab || !mainCollider) return Log::Error("A rival needs the brain template and a collider to carry it");
    const auto brainObject = Instantiate(prefab);
    // The local pose is reset below, so the brain sits exactly on the collider whatever pose the
    // template was saved with.
    brainObject->transform->SetParent(mainCollider->transform, Keep::LocalPose);
    brainObject->transform->SetLocalPosition(Vec3(0));
    brainObject->transform->SetLocalRotation(Quat(1, 0, 0, 0));
    brainObject->transform->SetLocalScale(Vec3(1));
    if (const auto brain = brainObject->GetComponent<AIBrain>()) brain->Initialize();
}

// The name is stored before ToString builds the object's name from it. The player's tag stays
// hidden here, since OnGameStart fades it in.
void Car::SetupIndicatorCanvas(const std::string& name) {
    carName = name;
    if (indicatorCanvas) indicatorCanvas->SetActive(!IsPlayer() && type != CarType::TRAFFIC);
    if (playerNameText) playerNameText->SetText(name);
    gameObject->name = ToString();
}

std::string Car::ToString() const {
    return fmt::format("{}-{}", EnumName(type), carName);
}

// Keeps the data as well as applying it: EvaluateSpeed, SetMax and AIAccelerationInvoker later
// read carInfo as the car's base figures.
void Car::SetupCarProperties(CarData data) {
    carInfo = data;
    SetupCarProperties(data.speed, data.acc, data.handling);
}

// Writes straight to the vehicle and leaves carInfo alone. Outside the tutorial, EvaluateSpeed
// replaces the speed on the car's next update.
void Car::SetupCarProperties(float maxSpeed, float acc, float handling) {
    if (!vehicle) return;
    vehicle->Speed = maxSpeed;
    vehicle->Acceleration = acc;
    vehicle->Handling = handling;
}

// The vehicle moves first, using the top speed that EvaluateSpeed set on the update before. The
// finish is tested last, at the position reached by then.
void Car::ZTUpdate() {
    if (!vehicle) return;
    vehicle->ZTUpdate();
    if (IsPlayer()) {
        // The filler is a share of the top speed, so a top speed of 0 has to be kept out of the
        // division.
        if (RacingGameScreen::instance && vehicle->Speed > 0)
            RacingGameScreen::instance->SetSpeedFiller(vehicle->currentSpeed / vehicle->Speed, vehicle->currentSpeed);
        // Overtakes stop counting once the car has finished.
        if (!levelComplete && interactionController) interactionController->OvertakeController();
        // With a top speed of 200 the range ends at 230, so a car at 200 sounds at about 3130 of
        // 3600 and one at 100 at about 1565.
        EventManager::SetRPM(
            GameUtil::Normalize(vehicle->currentSpeed, 0, vehicle->Speed + rpmHeadroom, 0, soundTopRpm));
    }
    EvaluateSpeed();
    if (levelComplete || !RaceController::instance) return;
    if (!RaceController::instance->CarCompletedRace(transform->Position().z)) return;
    // Set once and not cleared here, so the finish is reported a single time; it also keeps a
    // finished car from being wrecked in Death.
    levelComplete = true;
    vehicle->StopCar();
    if (IsPlayer()) RaceEventManager::RaceLevelComplete();
}

// Moves the top speed with the car's progress along the track. Tutorial races keep the speed that
// SetupCarProperties gave.
void Car::EvaluateSpeed() {
    const auto race = RaceController::instance;
    if (!race || race->tutorialLevel) return;
    const float progress = race->GetRaceProgressValue(transform->Position().z);
    vehicle->Speed = TopSpeedOnCurve(speedCurve.Evaluate(progress), speedPercentage, carInfo.speed,
                                     RaceProperties::Instance()->addSpeed);
}

// Stores the clamped health, then moves the bars and checks for the wreck. With 30 left, damage of
// 45 gives 0 rather than -15, so the test below also catches hits larger than the rest.
void Car::SetHealth(float value) {
    health = std::clamp(value, 0.0f, fullHealth);
    // A wreck leaves before CancelInvoke, so a further hit changes the number but cannot drop the
    // respawn that ThrowWreck scheduled.
    if (death) return;
    if (healthFillerImage) tween::Fill(healthFillerImage, health / fullHealth, barSeconds).SetEase(Ease::Linear);
    // A hit takes the place of any call still waiting, the revive's and the wreck's included.
    CancelInvoke();
    // Each hit restarts the wait. With hits to 70 and, 0.3 s later, to 40, the red bar starts 0.8
    // s after the first and runs straight to 0.4.
    Invoke(&Car::RedFillerInvoke, redBarDelay);
    if (health <= 0) Death();
}

void Car::RedFillerInvoke() {
    if (healthFillerRedImage) tween::Fill(healthFillerRedImage, health / fullHealth, barSeconds).SetEase(Ease::Linear);
}

// Runs once per car: the flag is set before anything else, so a second call returns at the guard.
// A car that has finished cannot be wrecked.
void Car::Death() {
    if (levelComplete || death) return;
    death = true;
    if (vehicle) vehicle->Death();
    if (IsPlayer() && SoundManager::instance) SoundManager::instance->PlaySound(AudioClipType::Crash);
    StartCoroutine(ThrowWreck());
}

// Turns the tween-driven car into a physics body and throws it. The steps depend on their order:
// the moves end and the body is freed before the force is applied.
Routine Car::ThrowWreck() {
    co_await EndOfFrame();
    // The wreck's last moves would hold it against the throw.
    tween::Kill(transform);
    // The hull only sensed the other cars; a wreck lands and tumbles on it.
    if (mainCollider) mainCollider->SetTrigger(false);
    // A kinematic body ignores forces, so this has to come before the throw. The two drags let the
    // wreck come to rest instead of sliding and spinning on.
    if (_rigidbody) {
        _rigidbody->useGravity = true;
        _rigidbody->isKinematic = false;
        _rigidbody->drag = 1;
        _rigidbody->angularDrag = 1;
    }
    // The camera lets go before the throw, so it does not chase the tumbling wreck.
    if (IsPlayer() && CameraController::instance) CameraController::instance->StopFollowCamera();
    if (_rigidbody) {
        // The sideways part grows with the distance from x = 0 and points away from it: 600 at x =
        // 3, -600 at x = -3 and none in the middle.
        const Vec3 position = transform->Position();
        _rigidbody->AddForceAtPosition({throwPerX * position.x, throwUp, throwBack}, position,
                                       engine::ForceMode::Acceleration);
    }
    if (interactionController && interactionController->explosionParticle) {
        interactionController->explosionParticle->gameObject->SetActive(true);
        interactionController->explosionParticle->Play();
    }
    // SetHealth leaves this call in place, because the car already counts as dead.
    Invoke(&Car::RespawnInvoker, respawnDelay);
}

void Car::RespawnInvoker() {
    if (RaceController::instance) RaceController::instance->RespawnCar(this);
}

// Cars of every type hear the start: smoke gives way to exhaust flames on those with effects, the
// player's tag fades in, and rivals get a short boost outside the tutorial.
void Car::OnGameStart() {
    if (IsPlayer() && indicatorCanvas && indicatorCanvasGroup) {
        indicatorCanvas->SetActive(true);
        // The canvas was hidden until now, so it is made transparent before the fade to avoid a
        // flash at full strength.
        indicatorCanvasGroup->alpha = 0;
        tween::Fade(indicatorCanvasGroup, 1, tagFadeSeconds).SetEase(Ease::Linear);
    }
    if (carFX) {
        // Ends the smoke that InitializeCar started.
        carFX->StopSmoke();
        carFX->StartExhaustFlame();
    }
    if (type != CarType::AI || !vehicle) return;
    if (RaceController::TutorialRace()) return;
    // The boost is measured from the player's own acceleration, so rivals keep pace at the start
    // whatever car the player brings. Without a player car it counts from 0.
    const auto race = RaceController::instance;
    const float playerAcc =
        race && race->playerCar && race->playerCar->vehicle ? race->playerCar->vehicle->Acceleration : 0;
    vehicle->Acceleration = playerAcc + rivalStartBoost + rivalStartBoostPerPlace * static_cast<float>(2 - indicatorID);
    // After 5 s AIAccelerationInvoker puts back the rival's own acceleration.
    Invoke(&Car::AIAccelerationInvoker, rivalStartBoostSeconds);
}

// carInfo holds the figures already scaled by InitializeDifficultyCurve, so the rival returns to
// its strength for this race.
void Car::AIAccelerationInvoker() {
    if (vehicle) vehicle->Acceleration = carInfo.acc;
}

// The event does not say which car overtook, and every listening car hears it, so the check gives
// the nitro to the player alone. A setting of 10 percent is passed on as 0.1.
void Car::OnOvertake(OvertakeSide) {
    if (IsPlayer()) AddNos(RaceProperties::Instance()->nosOvertakePercentage / 100);
}

// nosActive is set before the delayed call, which reads it again when it runs.
void Car::OnNosActive() {
    if (carFX) {
        carFX->StartNos();
        carFX->StartLightTrail();
    }
    nosActive = true;
    if (IsPlayer() && CameraFX::instance) CameraFX::instance->NosActive();
    Invoke(&Car::NosAnimationInvoker, boostAnimationDelay);
}

// A burst released within 0.13 s has cleared nosActive by now, so a short tap plays no boost
// animation.
void Car::NosAnimationInvoker() {
    if (nosActive && interactionController) interactionController->PlayAnimation(CarAnimationType::BOOST);
}

void Car::OnNosRelease() {
    if (carFX) {
        carFX->StopNos();
        carFX->StopLightTrail();
    }
    nosActive = false;
    if (IsPlayer() && CameraFX::instance) CameraFX::instance->NosRelease();
}

// Rivals and traffic are given no nitro controller, so for them this and UseNos do nothing.
void Car::AddNos(float nos) {
    if (nosController) nosController->AddNos(nos);
}

void Car::UseNos() {
    if (nosController) nosController->UseNosIfAvailable();
}

// A car without a nitro controller reads as empty.
float Car::GetNosValue() const {
    return nosController ? nosController->NosValue() : 0;
}

void Car::SetInputActivity(bool active) {
    if (vehicle) vehicle->SetInputActivity(active);
}

void Car::ReseInputs() {
    if (vehicle) vehicle->ResetInputs();
}

// Jumps to the car's base speed, not to the vehicle's present top speed, which the curve may hold
// lower.
void Car::SetMax() {
    if (vehicle) vehicle->currentSpeed = carInfo.speed;
}

// The voice is switched off rather than removed, so StartEngineSound can bring it back.
void Car::StopEngineSound() {
    if (engineSound) engineSound->SetEnabled(false);
}

void Car::StartEngineSound() {
    if (engineSound) engineSound->SetEnabled(true);
}

// Wheels are expected on a model whose wheels are asked to turn, so a missing rotater is logged
// instead of being passed over as elsewhere.
void Car::RotateWheels(float time, Ease ease) {
    if (!wheelRotater) return Log::Error("WheelRotater missing!");
    wheelRotater->RotateForward(time, ease);
}

void Car::UpdatePlayerPos(int order) {
    if (playerPosText) playerPosText->SetText(std::to_string(order));
}

float Car::GetCurrentSpeed() const {
    return vehicle ? vehicle->currentSpeed : 0;
}

float Car::GetTopSpeed() const {
    return vehicle ? vehicle->Speed : 0;
}

float Car::GetCarHeight() const {
    return wheelRotater ? wheelRotater->carHeight : 0;
}

// The number lives on the vehicle: set before InitializeCarType it is lost, and GetID then gives
// 0. Traffic takes its number from its model.
void Car::SetID(int id) {
    if (vehicle) vehicle->ID = id;
}

int Car::GetID() const {
    return vehicle ? vehicle->ID : 0;
}

// Gives a rival its curve and scales its figures. It needs the vehicle, indicatorID and carInfo to
// be set. The scaled data ends up in carInfo, so where that is the base, a second call would scale
// it again.
void Car::InitializeDifficultyCurve() {
    const auto data = InGameDataController::instance;
    if (!data) return;
    speedCurve = data->GetDifficultyCurve(indicatorID, speedPercentage, carDifficulty);
    // Rival 0 keeps its share, and rival 2 loses 0.1, going from 1 to 0.9 for example.
    speedPercentage -= strengthStepPerRival * static_cast<float>(indicatorID);
    const RaceDifficulty race = data->GetRaceDifficulty();
    CarData base = carInfo;
    // Impossible rivals keep their full figures here, though EvaluateSpeed still applies the
    // lowered share to their curve.
    if (carDifficulty == RaceDifficulty::IMPOSSIBLE) return SetupCarProperties(carInfo);
    // A rival that is weaker or stronger than the race's own level starts from figures made for
    // its level instead of its own.
    if (carDifficulty == RaceDifficulty::EASY && race != RaceDifficulty::EASY) base = data->EvaluateEasy();
    if (carDifficulty == RaceDifficulty::CHALLENGING && race != RaceDifficulty::CHALLENGING)
        base = data->EvaluateChallenging();
    // Copied whole, so handling stays as it was. With a share of 0.9, a speed of 200 and an
    // acceleration of 50 become 180 and 45.
    CarData scaled = base;
    scaled.speed = base.speed * speedPercentage;
    scaled.acc = base.acc * speedPercentage;
    SetupCarProperties(scaled);
}

void Car::OnRespawn() {
    if (vehicle) vehicle->currentSpeed = reviveSpeed;
    if (indicatorCanvas) indicatorCanvas->SetActive(true);
    // Undoes what ThrowWreck did to the body, so that tweens can move the car again.
    if (_rigidbody) _rigidbody->isKinematic = true;
    StartCoroutine(ReviveRoutine());
    if (carFX) {
        carFX->StopSmoke();
        carFX->StartExhaustFlame();
    }
}

Routine Car::ReviveRoutine() {
    if (mainCollider) mainCollider->SetEnabled(false);
    health = fullHealth;
    // A red bar update still waiting from the last hit would otherwise cut into the refill below.
    CancelInvoke();
    if (healthFillerRedImage) tween::Kill(healthFillerRedImage);
    for (const auto& bar : {healthFillerImage, healthFillerRedImage}) {
        if (bar) bar->fillAmount = 0;
    }
    if (healthFillerImage) tween::Fill(healthFillerImage, 1, 1.5f).SetEase(Ease::InSine);
    // Slightly longer than the front bar's 1.5 s, so the red bar does not run ahead of it.
    if (healthFillerRedImage) tween::Fill(healthFillerRedImage, 1, 1.51f).SetEase(Ease::InSine);
    co_await Seconds(0.5f);
    // The model blinks while the car cannot be hit.
    for (const auto& [shown, seconds] :
         {std::pair{false, 0.2f}, {true, 0.4f}, {false, 0.15f}, {true, 0.3f}, {false, 0.1f}}) {
        if (graphic) graphic->SetActive(shown);
        co_await Seconds(seconds);
    }
    if (graphic) graphic->SetActive(true);
    // The 1.51 s refill is due before this point, at 1.65 s; setting the value makes sure that the
    // bar ends full.
    if (healthFillerRedImage) healthFillerRedImage->fillAmount = 1;
    co_await Seconds(0.33f);
    SetHealth(fullHealth);
    // Contacts return last, once the blinking and the refill are over.
    if (mainCollider) mainCollider->SetEnabled(true);
}

}  // namespace tarnline::highway
