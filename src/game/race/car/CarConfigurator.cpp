/*
 * Moves the player's one car between its modes by switching off what belongs to the old mode, then
 * placing the car and switching on what belongs to the new one. A loaded scene picks the mode: the
 * drag scene sets the car up each time, the drift scene only while `firstTime` is set, and the
 * drag set-up sets that again. `currentMode` is a copy of an entry in `modes`. It must still hold
 * the old mode when `DeactivateMode` runs, so both switches deactivate first and assign
 * afterwards.
 */
#include "game/race/car/CarConfigurator.h"

#include "engine/physics/Physics.h"
#include "game/core/boot/DontDestroyObject.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/drift/CarController.h"
#include "game/race/car/DragCarMovement.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/physical/DragCarController.h"

namespace tarnline {
namespace {

constexpr float rollInLength = 15;

void Show(const ModeFields& mode, bool shown) {
    for (const auto& object : mode.gameObjects) object->SetActive(shown);
}

}  // namespace

CONTENT_TYPE(CarConfigurator);

void ModeFields::Describe(Fields& fields) {
    fields("mode", mode)("colliders", colliders)("objects", objects)("gameObjects", gameObjects)("rb", rb);
    fields("initialPos", initialPos)("initialRotation", initialRotation)("initialScale", initialScale);
}

void CarConfigurator::Describe(Fields& fields) {
    fields("modes", modes);
    fields.Check(!modes.empty(), "needs at least one mode");
}

void CarConfigurator::Awake() {
    gameObject->SurviveSceneChanges();
    // Relies on the check in `Describe` that `modes` is not empty. The first entry is what the
    // first switch will deactivate.
    currentMode = modes.front();
}

void CarConfigurator::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &CarConfigurator::Init);
    Listen(EventManager::OnRaceButtonClicked, &CarConfigurator::NullParenter);
}

void CarConfigurator::NullParenter(RewardedType /*type*/) {
    transform->SetParent(DontDestroyObject::instance->transform);
}

void CarConfigurator::Init(Scenes currentScene) {
    if (currentScene == Scenes::DRAG) DragSceneController();
    if (currentScene == Scenes::DRIFT) {
        // For the scenes drift, drift, drag, drift, the set-up runs at the first and the last. A
        // skipped load leaves the tweens on the transform alone too.
        if (!std::exchange(firstTime, false)) return;
        DriftSceneController();
    }
    tween::Kill(transform);
}

void CarConfigurator::DragSceneController() {
    if (const auto movement = GetComponent<DragCarMovement>()) {
        movement->SetEnabled(true);
        // If it was off until now, it has missed the news of the scene.
        movement->_isDragScene = true;
    }
    DeactivateMode(currentMode);
    currentMode = FindMode(GameModes::DRAG);
    ActivateMode(currentMode);
}

void CarConfigurator::DriftSceneController() {
    if (const auto controller = GetComponent<DragCarController>()) controller->SetEnabled(false);
    DeactivateMode(currentMode);
    isDynoCar = LeagueManager::instance->currentLeague->League == Leagues::Event_Dyno;
    currentMode = FindMode(isDynoCar ? GameModes::DYNO : GameModes::DRIFT);

    const auto drag = std::ranges::find(modes, GameModes::DRAG, &ModeFields::mode);
    // Hidden before the activation, so that an object listed under both modes ends up shown.
    if (!isDynoCar && drag != modes.end()) Show(*drag, false);
    ActivateMode(currentMode);
}

// The first entry for `mode`, by reference into `modes`. Throws if the car has none.
const ModeFields& CarConfigurator::FindMode(GameModes mode) const {
    const auto found = std::ranges::find(modes, mode, &ModeFields::mode);
    if (found == modes.end()) throw std::runtime_error(Name() + " has no mode " + std::string(EnumName(mode)));
    return *found;
}

void CarConfigurator::DeactivateMode(const ModeFields& mode) {
    const auto drifter = GetComponent<CarController>();
    for (const auto& behaviour : mode.objects) {
        if (drifter) drifter->KillWheelTweens();
        behaviour->SetEnabled(false);
    }
    for (const auto& collider : mode.colliders) collider->SetEnabled(false);
    Show(mode, false);
}

void CarConfigurator::ActivateMode(const ModeFields& mode) {
    if (mode.mode == GameModes::DRIFT) {
        const auto drifter = GetComponent<CarController>();
        for (const auto& behaviour : mode.objects) {
            if (drifter) {
                // The controller places the car before the behaviour is enabled. It gets position
                // and scale, but not `initialRotation`.
                drifter->TransformInit(mode.initialPos, mode.initialScale);
                drifter->Initialize();
                drifter->KillWheelTweens();
            }
            behaviour->SetEnabled(true);
        }
    }
    Show(mode, true);
    for (const auto& collider : mode.colliders) collider->SetEnabled(true);

    if (mode.mode == GameModes::DRAG) {
        NewDragInit(mode);
        Show(mode, true);
    }
    if (mode.mode == GameModes::DYNO) {
        // The car is in place before its behaviours start.
        Place(mode, mode.initialPos);
        for (const auto& behaviour : mode.objects) behaviour->SetEnabled(true);
    }
}

void CarConfigurator::NewDragInit(const ModeFields& mode) {
    firstTime = true;
    // The race moves the car through its transform, so the body must be kinematic and keep no
    // speed from before.
    mode.rb->isKinematic = true;
    mode.rb->velocity = {};
    // With the start marker at x = 100, the car is put at x = 85 and has 15 units to roll in.
    Place(mode, {DragLevelManager::Instance->GetDragStartPos().x - rollInLength, mode.initialPos.y, mode.initialPos.z});
    // Comes last, because the roll-in waits for it and must find the car in place.
    positionReady = true;
}

void CarConfigurator::Place(const ModeFields& mode, Vec3 position) {
    Physics::Teleport(transform, position);
    transform->SetLocalEulerAngles(mode.initialRotation);
    transform->SetLocalScale(mode.initialScale);
}

}  // namespace tarnline
