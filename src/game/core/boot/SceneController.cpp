/*
 * Asks the loader to open scenes and, once one is active, updates the current and previous scene
 * and passes the news on. Requests arrive through an event or a direct call, and the answer comes
 * back through a callback that the loader stores. Sound is paused at the request and resumed
 * shortly after a race opens or the garage returns.
 */
#include "game/core/boot/SceneController.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/GameSettings.h"
#include "game/core/util/Logger.h"

namespace tarnline {
namespace {

constexpr float soundResumeSeconds = 0.5f;
/// How full the loading bar is once the services and bundles are up.
constexpr float bootShare = 0.5f;

}  // namespace

CONTENT_TYPE(SceneController);

void SceneController::Awake() {
    if (!instance) instance = this;
    _settings = FindObjectOfType<GameSettings>();
}

void SceneController::OnEnable() {
    Listen(EventManager::OnChangeScene, &SceneController::ChangeScene);
    // A scene that is not one of the game's took the garage's place, and nothing waits loaded behind it.
    Listen(engine::SceneManager::OnSceneLoaded, [this](int buildIndex) { outsideScene |= buildIndex < 0; });
}

Routine SceneController::StartRoutine() {
    co_await NextFrame();
    // The event reaches only those already listening, and the loader subscribes in its own
    // `OnEnable`.
    SceneLoader::OpenSceneEvent(Scenes::DRIFT, WhileAlive(&SceneController::SceneManagerLoaded));
}

SceneLoader::OnSceneLoaded SceneController::WhileAlive(void (SceneController::*callback)(Scenes)) {
    // The loader survives scene changes and keeps the callback, so it may outlive this controller.
    // The handle is tested at each call, where a bare `this` could dangle.
    return [self = Handle(this), callback](Scenes scene) {
        if (self) (*self.*callback)(scene);
    };
}

void SceneController::LoadScene(Scenes newScene, bool levelCompleted) {
    // While an outside scene is open, `currentScene` still names the scene beneath it, so a
    // request for that same scene must go through.
    if (newScene == currentScene && !outsideScene) return;
    if (outsideScene) SceneLoader::SceneLoadRequest(newScene);
    // This only permits activation. A race must also have been requested through
    // `SceneLoadRequest`, or there is no load for the permission to release.
    SceneLoader::OpenSceneEvent(newScene, WhileAlive(&SceneController::SceneManager_sceneLoaded));
    if (levelCompleted) tween::KillAll();
    AudioListener::SetPaused(true);
}

Routine SceneController::LoadAsyncSceneOnStart(Scenes newScene) {
    const auto load = engine::SceneManager::LoadAsync(static_cast<int>(newScene));
    while (!load->IsDone()) {
        // The load's progress fills the upper half of the bar: at 0.5 the bar stands at 0.75.
        UIEventManager::instance->LoadingBarSetValue(Lerp(bootShare, 1.0f, load->Progress()));
        co_await NextFrame();
    }
}

// Used for the first opening only; later ones go straight to the shared handler.
void SceneController::SceneManagerLoaded(Scenes scene) {
    SceneLoadedOnStart();
    SceneManager_sceneLoaded(scene);
}

void SceneController::SceneLoadedOnStart() {
    UIEventManager::instance->LoadingBarSetValue(bootShare);
    EventManager::instance->AsyncSceneLoaded();
}

void SceneController::SceneManager_sceneLoaded(Scenes scene) {
    // Back from a race, or from a scene of its own: the garage opens on its screen.
    const bool fromRace = currentScene == Scenes::DRAG || std::exchange(outsideScene, false);
    // `fromRace` has to be worked out before this line overwrites `currentScene`. Going from the
    // race to the garage leaves `prevScene` as DRAG and `currentScene` as DRIFT.
    prevScene = std::exchange(currentScene, scene);
    Logger::LogSuccess(fmt::format("Scene {} loaded!", EnumName(currentScene)));
    // Both scene fields are already updated here, so listeners can read them.
    EventManager::instance->LoadScene(currentScene);
    EventManager::instance->SceneLoadedUnique(currentScene);

    if (currentScene == Scenes::DRAG) {
        UIEventManager::instance->ChangeScreen(UIScreenType::DRAG);
        Invoke(&SceneController::SoundInvoke, soundResumeSeconds);
    } else if (currentScene == Scenes::DRIFT && fromRace) {
        UIEventManager::instance->ChangeScreen(UIScreenType::GAME);
        EventManager::instance->CalculateRaceDiffuculty();
        Invoke(&SceneController::SoundInvoke, soundResumeSeconds);
    }
    // With sound switched off, the volume is left as it is, not lowered.
    if (_settings->initialSettings->soundOn) AudioListener::SetVolume(1);
}

void SceneController::SoundInvoke() {
    AudioListener::SetPaused(false);
}

}  // namespace tarnline
