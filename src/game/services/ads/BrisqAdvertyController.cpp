// The billboard that stands in every garage.

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/core/boot/SceneController.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/outside/Billboards.h"

namespace tarnline {

/// Starts the billboard service, and carries its one panel from garage to garage.
class BrisqAdvertyController : public Component {
public:
    void Describe(Fields& fields) override { fields("androidKey", androidKey)("iOSKey", iOSKey)("panel", panel); }

private:
    void Awake() override {
        gameObject->SurviveSceneChanges();
        Billboards::Get().Initialize(androidKey, false);
    }

    void OnEnable() override {
        Listen(engine::SceneManager::OnSceneLoaded, &BrisqAdvertyController::SceneLoaded);
        Listen(EventManager::OnDragCarSpawned, [this] { panel->SetActive(false); });
        Listen(EventManager::OnEnvironmentSpawned, [this] {
            placing.Stop();
            placing = StartCoroutine(PlacePanel());
        });
    }

    void SceneLoaded(int buildIndex) {
        const auto scene = static_cast<Scenes>(buildIndex);
        if (scene == Scenes::DRIFT || scene == Scenes::DRAG) StartCoroutine(HandOverCamera());
        // A scene outside the game's list has no place for it, and would show it wherever the garage had it.
        if (buildIndex < 0) panel->SetActive(false);
    }

    static Routine HandOverCamera() {
        co_await WaitUntil([] { return Camera::Main(); });
        Billboards::Get().SetMainCamera(Camera::Main());
    }

    Routine PlacePanel() {
        co_await NextFrame();
        const auto racing = [] { return SceneController::instance->currentScene == Scenes::DRAG; };
        Handle<GameObject> place;
        // A track need not have a place, and searching the whole scene in every frame of a race would be dear.
        co_await WaitUntil([&] { return (place = GameObject::FindWithTag("AdvertyPlaceHolder")) || racing(); });

        if (racing()) {
            if (place) Log::Error("IsPanelFalse??");
            co_return panel->SetActive(false);
        }
        // It only borrows the pose: as a child of the garage it would be destroyed with it.
        panel->SetActive(true);
        panel->transform->SetParent(place->transform);
        ExtensionMethods::ResetTransform(panel->transform);
        panel->transform->SetParent(transform);
    }

    std::string androidKey;
    /// For a build for the other phones; not read here.
    std::string iOSKey;
    Handle<GameObject> panel;
    RoutineHandle placing;
};

/// Gives a billboard's mesh its picture.
class AdvertyTextureSetter : public Component {
public:
    void Describe(Fields& fields) override { fields("meshRenderer", meshRenderer)("texture", texture); }

private:
    void Start() override { meshRenderer->OwnMaterial()->texture = texture; }

    Handle<MeshRenderer> meshRenderer;
    Handle<Texture> texture;
};

/// Starts the billboard service for a scene that has no `BrisqAdvertyController`.
class InitializeAdvertySDK : public Component {
public:
    void Describe(Fields& fields) override { fields("GameCamera", GameCamera); }

private:
    void Start() override {
        Billboards::Get().SetMainCamera(GameCamera ? GameCamera : Camera::Main());
        Billboards::Get().Initialize();
    }

    Handle<Camera> GameCamera;
};

CONTENT_TYPE(BrisqAdvertyController);
CONTENT_TYPE(AdvertyTextureSetter);
CONTENT_TYPE(InitializeAdvertySDK);

}  // namespace tarnline
