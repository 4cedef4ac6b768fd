#include "game/core/boot/SceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/services/config/QuarrowABModule.h"

namespace tarnline {

CONTENT_TYPE(SceneLoader);

void SceneLoader::Awake() {
    handler = this;
    gameObject->SurviveSceneChanges();
}

void SceneLoader::OnEnable() {
    Listen(OnOpenScene, &SceneLoader::OpenScene);
    Listen(OnSceneLoadRequest, &SceneLoader::LoadRequest);
    Listen(AssetBundleManager::OnAssetBundlesLoaded, &SceneLoader::AssetBundleManagerOnOnAssetBundlesLoaded);
}

void SceneLoader::OpenScene(Scenes scene, const OnSceneLoaded& callback) {
    sceneLoadedAction = callback;
    freeDrag |= scene == Scenes::DRAG;
    freeDrift |= scene == Scenes::DRIFT;
}

void SceneLoader::LoadRequest(Scenes scene) {
    if (scene == Scenes::DRAG && !dragLoadRoutine) dragLoadRoutine = StartCoroutine(LoadDrag());
    // Only a scene outside the game's list (the highway race, opened by name) asks for the garage: nothing holds it
    // preloaded then, and without this load the way back would wait on the loading screen for ever.
    if (scene == Scenes::DRIFT && !driftLoadRoutine) driftLoadRoutine = StartCoroutine(LoadDrift());
}

Routine SceneLoader::StartRoutine() {
    co_await WaitUntil(
        [] { return AssetBundleManager::Instance->assetBundlesReady && QuarrowABModule::Instance->IsAbModuleReady(); });
    StartCoroutine(LoadIdleTemplate());
    freeIdle = true;
}

Routine SceneLoader::LoadIdleTemplate() {
    co_await Load(Scenes::NONE, [this] { return freeIdle; });
    freeIdle = false;
    freeDrift = true;
    driftLoadRoutine = StartCoroutine(LoadDrift());
}

Routine SceneLoader::LoadDrift() {
    // Without the controller's callback nobody would hear of the garage, and the loading screen would stay for good.
    co_await Load(Scenes::DRIFT, [this] { return freeDrift && sceneLoadedAction; });
    driftLoadRoutine = {};
    freeDrift = false;
}

Routine SceneLoader::LoadDrag() {
    dragReady = false;
    UIEventManager::instance->ChangeScreen(UIScreenType::LOADING_IN_GAME);
    co_await Load(Scenes::DRAG, [this] { return freeDrag; });
    freeDrag = false;
    dragLoadRoutine = {};
    dragReady = true;
    if (!driftLoadRoutine) driftLoadRoutine = StartCoroutine(LoadDrift());
}

Routine SceneLoader::Load(Scenes scene, std::function<bool()> mayActivate) {
    co_await NextFrame();
    const auto load = engine::SceneManager::LoadAsync(static_cast<int>(scene));
    co_await WaitUntil([&] {
        load->allowActivation = mayActivate();
        return load->IsDone();
    });
    // A copy, because the callback may ask for the next scene. If it fails, the loader must still go on.
    if (const OnSceneLoaded callback = sceneLoadedAction)
        engine::Guarded(this, "the scene's callback", [&] { callback(scene); });
}

}  // namespace tarnline
