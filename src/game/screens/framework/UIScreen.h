#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/screens/framework/IUIScreen.h"

namespace tarnline {

/// A full screen: seen and touched while its type is current, and neither otherwise. It stays enabled throughout.
/// Until the next change of screen, it keeps the opacity that the scene gave it.
class UIScreen : public Component, public IUIScreen {
public:
    void Describe(Fields& fields) override;

    void OnShow(Callback /*onComplete*/ = {}) override { Select(true); }
    void OnHide(Callback /*onComplete*/ = {}) override { Select(false); }

    /// A fade that the screen would take. It changes screens at once, so nothing assigns it.
    void KillTween() {}

    UIScreenType screenType = UIScreenType::LOADING;
    /// Set on the screen's object; read by nothing.
    float speed = 0;
    bool isSelected = false;
    /// Nothing assigns it; it is killed with the screen.
    Tween fadeAnimation;

private:
    void Awake() override;
    void OnDestroy() override { fadeAnimation.Kill(); }
    void OnEnable() override;
    void OnChangeScreen(UIScreenType newScreen) { Select(newScreen == screenType); }
    void Select(bool selected);
    void ToggleScreen();

    Handle<CanvasGroup> canvasGroup;
};

}  // namespace tarnline
