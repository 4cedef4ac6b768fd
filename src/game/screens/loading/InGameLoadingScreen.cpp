/*
 * Covers the screen when it changes to LOADING_IN_GAME, and uncovers it once a shortest time has
 * passed and the race reports ready. The animation calls RotateWheel and LoadingText, which start
 * the tweens. LoadUI, LoadEventMap and KillAllRoutines all finish in End, which hides the cover
 * and puts the animator, tweens and text back to rest.
 */
#include "game/screens/loading/InGameLoadingScreen.h"

#include "engine/tween/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/boot/SceneLoader.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {
namespace {

constexpr float shortestSeconds = 2;
constexpr float wheelTurnSeconds = 2;
constexpr float typingSeconds = 1;
constexpr std::string_view restingText = "Loading";
constexpr std::string_view typedText = "Loading...";

}  // namespace

CONTENT_TYPE(InGameLoadingScreen);

void InGameLoadingScreen::Describe(Fields& fields) {
    fields("loadingWheel", loadingWheel)("loadingText", loadingText);
    fields.Action("RotateWheel", this, &InGameLoadingScreen::RotateWheel);
    fields.Action("LoadingText", this, &InGameLoadingScreen::LoadingText);
}

void InGameLoadingScreen::Awake() {
    if (!instance) instance = this;
    _canvasGroup = GetComponent<CanvasGroup>();
    _animator = GetComponent<Animator>();
    _animator->speed = 0;
    _canvasGroup->SetShown(false);
}

void InGameLoadingScreen::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, &InGameLoadingScreen::UIEventManagerOnOnChangeScreen);
}

void InGameLoadingScreen::UIEventManagerOnOnChangeScreen(UIScreenType screen) {
    if (screen != UIScreenType::LOADING_IN_GAME) return;
    _canvasGroup->SetShown(true);
    StartCoroutine(LoadUI());
}

Routine InGameLoadingScreen::LoadUI() {
    _animator->speed = 1;
    co_await Seconds(shortestSeconds);
    co_await WaitUntil([] { return SceneLoader::handler->DragReady(); });
    End();
}

// Does not show the cover itself, and has no condition to wait for after the two seconds.
Routine InGameLoadingScreen::LoadEventMap() {
    _animator->speed = 1;
    co_await Seconds(shortestSeconds);
    End();
}

void InGameLoadingScreen::KillAllRoutines() {
    // A LoadUI left waiting would call End again later, perhaps while a newer cover is up.
    StopAllCoroutines();
    End();
}

void InGameLoadingScreen::End() {
    _canvasGroup->SetShown(false);
    // The wheel's tween loops forever, so it would go on turning behind the hidden cover.
    tween::Kill(loadingWheel->transform);
    tween::Kill(loadingText);
    loadingText->SetText(restingText);
    _animator->speed = 0;
}

void InGameLoadingScreen::RotateWheel() {
    const Handle<Transform> wheel = loadingWheel->transform;
    tween::Kill(wheel);
    tween::LocalRotate(wheel, wheel->LocalEulerAngles() - Vec3(0, 0, 360), wheelTurnSeconds, Turn::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::forever);
}

void InGameLoadingScreen::LoadingText() {
    tween::Kill(loadingText);
    // The text has 10 characters, so the count runs from 0 to 10 in one second; at 7 the label
    // reads "Loading", and the dots follow.
    tween::Value(loadingText, 0, static_cast<int>(typedText.size()), typingSeconds, [label = loadingText](int letters) {
        label->SetText(typedText.substr(0, letters));
    }).SetEase(Ease::Linear);
}

}  // namespace tarnline
