#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"

namespace tarnline {

/// Performs every scene load. A scene is loaded ahead of need and held, and becomes active when it is asked to open.
class SceneLoader : public Component {
public:
    using OnSceneLoaded = std::function<void(Scenes active)>;

    static inline Handle<SceneLoader> handler;
    static inline Event<Scenes, const OnSceneLoaded&> OnOpenScene;
    static inline Event<Scenes> OnSceneLoadRequest;

    /// Lets the scene become active as soon as it is loaded. The callback replaces the one before.
    static void OpenSceneEvent(Scenes scene, const OnSceneLoaded& callback) { OnOpenScene(scene, callback); }
    /// Starts loading the race. The garage is preloaded without being asked for, save after a scene outside the game's
    /// list.
    static void SceneLoadRequest(Scenes scene) { OnSceneLoadRequest(scene); }

    /// False while the race scene loads.
    bool DragReady() const { return dragReady; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { StartCoroutine(StartRoutine()); }

    void OpenScene(Scenes scene, const OnSceneLoaded& callback);
    void LoadRequest(Scenes scene);
    /// The start waits on the manager's flag instead, which a late listener cannot miss.
    void AssetBundleManagerOnOnAssetBundlesLoaded() {}

    Routine StartRoutine();
    Routine LoadIdleTemplate();
    Routine LoadDrift();
    Routine LoadDrag();
    Routine Load(Scenes scene, std::function<bool()> mayActivate);

    RoutineHandle driftLoadRoutine;
    RoutineHandle dragLoadRoutine;
    OnSceneLoaded sceneLoadedAction;
    bool freeIdle = false;
    bool freeDrift = false;
    bool freeDrag = false;
    bool dragReady = false;
};

}  // namespace tarnline
