#include "engine/scene/SceneManager.h"
#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/startup/QuarrowSDK.h"

namespace tarnline::quarrow {

/// The boot loader for a scene that has the services and no game: it opens the next scene once they are ready.
/// The game boots with its own `tarnline::SceneLoader`.
class SceneLoader : public Component {
    void Start() override { StartCoroutine(StartRoutine()); }

    Routine StartRoutine() {
        const auto load = engine::SceneManager::LoadAsync(static_cast<int>(Scenes::NONE));
        load->allowActivation = false;
        co_await WaitUntil(
            [] { return QuarrowSDK::Handle->isSdksReady && QuarrowABModule::Instance->IsAbModuleReady(); });
        load->allowActivation = true;
        Log::Error("c: 150");
    }
};

CONTENT_TYPE_NAMED(SceneLoader, "QuarrowSceneLoader");

}  // namespace tarnline::quarrow
