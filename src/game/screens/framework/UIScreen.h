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

    UIScreenType screenType = UIScreenType::LOADING;
    bool isSelected = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnChangeScreen(UIScreenType newScreen) { Select(newScreen == screenType); }
    void Select(bool selected);
    void ToggleScreen();

    Handle<CanvasGroup> canvasGroup;
};

}  // namespace tarnline
