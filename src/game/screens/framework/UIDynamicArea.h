#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/screens/framework/IUIScreen.h"

namespace tarnline {

/// The edge of the screen behind which an area hides.
enum class UIAnchorPosition { NONE, RIGHT, LEFT, BOTTOM, TOP };

/// The edge that a lower-left anchor stands for: the corners, and the middles of top and bottom.
UIAnchorPosition EdgeOfAnchor(Vec2 anchorMin);

/// A rectangle that slides in from behind an edge, overshoots a little, and slides out again. It follows the screens
/// that it lists, unless its owner drives it. It stays where the scene put it until it is first told otherwise.
class UIDynamicArea : public Component, public IUIScreen {
public:
    void Describe(Fields& fields) override;

    /// Always from the hidden position. An open area stays as it is.
    void OnShow(Callback onComplete = {}) override;
    /// Leaves `selfObject` alone.
    void OnShow2() { SlideIn(delayTime, false); }
    /// Leaves `selfObject` alone, and starts without the delay. It still slides.
    void ShowImmediately() { SlideIn(0, false); }
    /// Also when it is hidden already.
    void OnHide(Callback onComplete = {}) override;

    /// Snaps to hidden.
    void Initialize();
    /// Takes the present place as home.
    void ManuelAwake();

    void HandleSelfObjectStatus(bool status);
    void OpenInteractables() { SetInteractable(true); }
    void CloseInteractables() { SetInteractable(false); }

    std::vector<UIScreenType> activeScreens;
    /// Shown, or sliding in.
    bool opened = false;
    bool manually = false;
    /// Stays hidden after a move to another league.
    bool tester = false;

private:
    void Awake() override { ManuelAwake(); }
    void OnEnable() override;

    void SetAnchorPosition();
    void GetHideAncPos();
    void SlideIn(float delay, bool switchSelfOn);
    void SetInteractable(bool interactable);
    void SetAlpha(float alpha);
    bool Lists(UIScreenType screen) const;

    void UIEventManager_OnChangeScreen(UIScreenType newScreen);
    void UIEventManager_OnPlayLoadLeagueAnim();
    Routine LoadRoutine();

    UIAnchorPosition anchorPosition = UIAnchorPosition::NONE;
    /// How far it hides, in its own widths or heights.
    float hideAnchorMultiplier = 1;
    float animTime = 0.33f;
    float delayTime = 0;
    bool checkInteractable = false;
    std::vector<Handle<Button>> interactableButtons;
    /// `selfObject` is on for the slides, and off once the area is hidden.
    bool activateWithMovement = false;
    Handle<GameObject> selfObject;
    /// Run when a slide-in has settled.
    Calls onShowEvent;

    Handle<RectTransform> rectTransform;
    Vec2 initialAnchor;
    Vec2 hideAnchor;
    /// The overshoot.
    Vec2 initialEndAnchor;
};

}  // namespace tarnline
