#include "engine/audio/AudioListener.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIManager.h"

namespace tarnline {

/// The first thing on screen. It keeps the sound paused until the garage is up and has had a moment to settle.
class LoadingScreen : public Component {
public:
    static inline Handle<LoadingScreen> instance;

    void Describe(Fields& fields) override {
        fields("loaderImage", loaderImage)("loadingTime", loadingTime)("spriteAnimator", spriteAnimator);
    }

    /// Read by nothing.
    Handle<Image> loaderImage;

private:
    void Awake() override {
        if (!instance) instance = this;
    }

    static constexpr float skippedSeconds = 0.25f;

    void OnEnable() override {
        Listen(EventManager::OnAsyncSceneLoaded, [this] { sceneLoaded = true; });
        // The screen shows no bar of its own: it waits for the scene instead.
        Listen(UIEventManager::OnLoadingBarSetValue, &LoadingScreen::UIEventManagerOnOnLoadingBarSetValue);
        Listen(UIEventManager::OnChangeScreen, [this](UIScreenType screen) {
            if (screen == UIScreenType::LOADING)
                StartCoroutine(LoadRoutine(UIManager::instance->skipLoadingScreenTestMode));
        });
    }

    Routine LoadRoutine(bool closeLoadingScreen) {
        AudioListener::SetPaused(true);
        if (closeLoadingScreen) {
            co_await Seconds(skippedSeconds);
            co_return Complete();
        }
        spriteAnimator->Play("LOAD");
        co_await WaitUntil([this] { return sceneLoaded; });
        co_await Seconds(loadingTime);
        Complete();
        spriteAnimator->Play("IDLE");
    }

    void UIEventManagerOnOnLoadingBarSetValue(float /*value*/) {}

    static void Complete() {
        UIEventManager::instance->LoadingComplete();
        AudioListener::SetPaused(false);
    }

    /// The seconds that it stays once the garage has loaded.
    float loadingTime = 2;
    Handle<Animator> spriteAnimator;
    bool sceneLoaded = false;
};

CONTENT_TYPE(LoadingScreen);

}  // namespace tarnline
