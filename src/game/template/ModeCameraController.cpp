#include "engine/render/Camera.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/Logger.h"

namespace tarnline::runner {

/// Gives the lead to the current mode's virtual camera.
class ModeCameraController : public Component {
public:
    void Describe(Fields& fields) override {
        fields("runnerCamera", runnerCamera)("idleCamera", idleCamera);
        fields("runnerBlendSeconds", runnerBlendSeconds)("idleBlendSeconds", idleBlendSeconds);
        fields("showPriority", showPriority)("hidePriority", hidePriority);
        fields.Check(runnerCamera && idleCamera, "needs a runnerCamera and an idleCamera");
    }

private:
    void Awake() override {
        camera = GetComponent<Camera>();
        brain = GetComponent<CameraBrain>();
    }

    void OnEnable() override {
        Listen(EventManager::OnGameModeChanged, &ModeCameraController::Switch);
        // The cameras follow the mode alone: a run's start and end leave them where they are.
        Listen(EventManager::OnGameStart, [] {});
        Listen(EventManager::OnStartMovement, [] {});
        Listen(EventManager::OnLevelCompleted, [] {});
    }

    void Switch(GameMode mode) {
        Logger::Log(fmt::format("Game mode :{} => Virtual Camera Changed!", EnumName(mode)));
        runnerCamera->priority = mode == GameMode::RUNNER ? showPriority : hidePriority;
        idleCamera->priority = mode == GameMode::IDLE ? showPriority : hidePriority;
    }

    Handle<Camera> camera;
    Handle<CameraBrain> brain;
    Handle<VirtualCamera> runnerCamera;
    Handle<VirtualCamera> idleCamera;
    // How long the blend into each mode should take. The brain blends by its own blendSeconds: nothing reads these.
    float runnerBlendSeconds = 0.6f;
    float idleBlendSeconds = 0.6f;
    int showPriority = 15;
    int hidePriority = 5;
};

CONTENT_TYPE(ModeCameraController);

}  // namespace tarnline::runner
