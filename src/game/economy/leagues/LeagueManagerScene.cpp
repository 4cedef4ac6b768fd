// What the league manager puts into the scene: the car and the environment.

#include "engine/tween/TransformTweens.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/core/util/Logger.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestStateSaver.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/VFXPool.h"
#include "game/presentation/track/DragLightSettings.h"
#include "game/race/car/CarConfigurator.h"

namespace tarnline {
namespace {

constexpr float swapPauseSeconds = 0.08f;
constexpr float shrinkSeconds = 0.25f;
constexpr float growSeconds = 0.33f;
constexpr float shrunkScale = 0.5f;
constexpr float newCarScale = 0.45f;
/// The garage changes in the moment that the car does.
constexpr float environmentDelay = 0.33f;

void Replace(Handle<GameObject>& placed, Handle<GameObject> original) {
    Destroy(placed);
    if (original) placed = GameUtil::Spawn(original, original->transform->Position(), original->transform->Rotation());
}

/// The effects ride on the car, and would be destroyed with it.
void RescueEffects() {
    if (!VFXPool::Instance) return;
    for (const auto& effect : FindObjectsOfType<ParticleController>()) VFXPool::Instance->SetParticleToPool(effect);
}

}  // namespace

void LeagueManager::Spawn() {
    if (f1Active) return EnvInvoker();
    if (currentCar) {
        SwapCar(currentLeague->GetCar());
        Invoke(&LeagueManager::EnvInvoker, environmentDelay);
        return;
    }
    PlaceCar(currentLeague->GetCar());
    DressCar();
    EnvInvoker();
}

void LeagueManager::PlaceCar(Handle<GameObject> original) {
    if (!original) return;
    currentCar = GameUtil::Spawn(original, original->transform->Position(), Quat());
    CustomizationManager::Instance->SetApplier();
}

void LeagueManager::ReplaceLostCar(Scenes scene) {
    // A race keeps the car alive by taking it out of the garage first.
    if (scene != Scenes::DRIFT || currentCar || !currentLeague) return;
    PlaceCar(f1Active ? f1CarPrefab : currentLeague->GetCar());
    if (!currentCar) return;
    currentCar->GetComponent<CarConfigurator>()->Init(Scenes::DRIFT);
    DressCar();
}

// The tunings come first, because they decide which colours the car may wear.
void LeagueManager::DressCar() {
    QuestStateSaver::LoadQuestStates();
    ReadyUpColors();
}

void LeagueManager::SwapCar(Handle<GameObject> original) {
    evolveRoutine.Stop();
    swapTarget = original;
    // Once a race has been asked for, the garage's drifting car is on its way out, and a new one would go down with the
    // garage: the race keeps the car that it started with, and the garage gets the new one when it is back.
    carIsWaiting = leavingGarage || SceneController::instance->currentScene != Scenes::DRIFT;
    if (!carIsWaiting) evolveRoutine = StartCoroutine(EvolveRoutine(original));
}

void LeagueManager::LeaveScene(Scenes nextScene) {
    leavingGarage = nextScene != Scenes::DRIFT;
}

void LeagueManager::TakeWaitingCar(Scenes scene) {
    if (scene != Scenes::DRIFT || !std::exchange(carIsWaiting, false)) return;
    if (!swapTarget) return DressCar();
    evolveTween.Kill();
    Destroy(currentCar);
    PlaceCar(swapTarget);
    if (!currentCar) return;
    currentCar->GetComponent<CarConfigurator>()->Init(Scenes::DRIFT);
    DressCar();
}

Routine LeagueManager::EvolveRoutine(Handle<GameObject> original) {
    // With no car to swap to, the old one is better than none.
    if (!original) co_return DressCar();
    // A car that is still growing from the last swap would announce its end in the middle of this one.
    evolveTween.Kill();
    EvolveRoutineStarted();
    co_await Seconds(swapPauseSeconds);

    if (currentCar) {
        currentCar->transform->SetLocalScale(Vec3(1));
        evolveTween = tween::Scale(currentCar->transform, shrunkScale, shrinkSeconds).SetEase(Ease::Linear);
    }
    RescueEffects();
    co_await Seconds(shrinkSeconds);

    Destroy(currentCar);
    PlaceCar(original);
    const auto configurator = currentCar->GetComponent<CarConfigurator>();
    configurator->Init(Scenes::DRIFT);
    currentCar->transform->SetLocalScale(Vec3(newCarScale));
    DressCar();

    evolveTween = tween::Scale(currentCar->transform, configurator->currentMode.initialScale, growSeconds)
                      .SetEase(Ease::OutSine)
                      .OnComplete(this, [] { EvolveRoutineEnded(); });
    co_await evolveTween;
}

void LeagueManager::EventManager_OnRewardStarted(RewardedType type) {
    if (type != RewardedType::F1) return;
    f1Active = true;
    SwapCar(f1CarPrefab);
}

void LeagueManager::EventManager_OnRewardEnded(RewardedType type) {
    if (type != RewardedType::F1) return;
    SwapCar(currentLeague->GetCar());
    f1Active = false;
}

void LeagueManager::EnvInvoker() {
    LoadEnvironment(SceneController::instance->currentScene);
}

Handle<GameObject> LeagueManager::GetDragEnvironment(const std::string& path) {
    return AssetBundleManager::Instance->GetEnvironments(path, true);
}

void LeagueManager::LoadEnvironment(Scenes scene) {
    if (scene == Scenes::DRIFT) Replace(currentDriftEnv, currentLeague->GetDriftEnvironment());
    if (scene == Scenes::DRAG) {
        if (dragEnvironmentPaths.empty()) {
            Logger::Error(this, "GeneralSettings lists no dragEnvironmentPaths");
        } else {
            const size_t track = static_cast<size_t>(TotalLevelProgressCount()) % dragEnvironmentPaths.size();
            Replace(currentDragEnv, GetDragEnvironment(dragEnvironmentPaths[track]));
        }
        DragLightSettings::ApplyLightSettings(CurrentLeagueID());
    }
    EventManager::instance->EnvironmentSpawned();
}

}  // namespace tarnline
