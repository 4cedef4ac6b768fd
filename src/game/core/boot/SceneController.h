#pragma once

#include "game/Prelude.h"
#include "game/core/boot/SceneLoader.h"

namespace tarnline {

class GameSettings;

/// Decides which scene opens when, and tells the game once it has.
class SceneController : public Component {
public:
    static inline Handle<SceneController> instance;

    void ChangeScene(Scenes nextScene) { LoadScene(nextScene, true); }
    /// Pauses the sound until the new scene is up. With `levelCompleted`, it also kills every tween.
    void LoadScene(Scenes newScene, bool levelCompleted);
    /// A load that bypasses the loader, and moves the second half of the loading bar.
    Routine LoadAsyncSceneOnStart(Scenes newScene);
    Scenes GetPrevScene() const { return prevScene; }

    Scenes currentScene = Scenes::NONE;
    Scenes prevScene = Scenes::NONE;
    /// A scene outside the game's list is open (the highway race, opened by name), over `currentScene`.
    bool outsideScene = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { StartCoroutine(StartRoutine()); }
    Routine StartRoutine();

    SceneLoader::OnSceneLoaded WhileAlive(void (SceneController::*callback)(Scenes));
    void SceneManagerLoaded(Scenes scene);
    void SceneLoadedOnStart();
    void SceneManager_sceneLoaded(Scenes scene);
    void SoundInvoke();

    Handle<GameSettings> _settings;
};

}  // namespace tarnline
