/*
 * Slides a piece of the interface between its home position and a hidden one beyond its edge.
 * ManuelAwake has to run first, as it measures both positions; until then, showing and hiding move
 * nothing. Screen changes open and close the area through `opened`, which flips when a slide
 * begins, not when it ends. The league animation sends an open area away for a moment and brings
 * it back.
 */
#include "game/screens/framework/UIDynamicArea.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {
namespace {

/// The overshoot, in the interface's units.
constexpr float margin = 20;
constexpr float leagueMoveSeconds = 0.5f;

Vec2 Outwards(UIAnchorPosition edge) {
    using enum UIAnchorPosition;
    // Each comparison counts as 0 or 1, so RIGHT gives (1, 0), BOTTOM (0, -1) and NONE (0, 0).
    return {(edge == RIGHT) - (edge == LEFT), (edge == TOP) - (edge == BOTTOM)};
}

}  // namespace

UIAnchorPosition EdgeOfAnchor(Vec2 anchorMin) {
    using enum UIAnchorPosition;
    // Anchors at neither the bottom nor the top have no edge: (0.5, 0.5) gives NONE. Of the rest,
    // (0.5, 0) is BOTTOM, while a corner such as (1, 1) counts as its side, RIGHT.
    if (anchorMin.y != 0 && anchorMin.y != 1) return NONE;
    if (anchorMin.x == 0.5f) return anchorMin.y == 0 ? BOTTOM : TOP;
    return anchorMin.x == 1 ? RIGHT : anchorMin.x == 0 ? LEFT : NONE;
}

CONTENT_TYPE(UIDynamicArea);

void UIDynamicArea::Describe(Fields& fields) {
    fields("activeScreens", activeScreens)("opened", opened)("manually", manually)("tester", tester);
    fields("anchorPosition", anchorPosition)("hideAnchorMultiplier", hideAnchorMultiplier);
    fields("initialEndAnchor", initialEndAnchor)("animTime", animTime)("delayTime", delayTime);
    fields("checkInteractable", checkInteractable)("interactableButtons", interactableButtons);
    fields("activateWithMovement", activateWithMovement)("selfObject", selfObject)("onShowEvent", onShowEvent);
    fields.Action("Show", this, &UIDynamicArea::Show);
    fields.Action("Hide", this, &UIDynamicArea::Hide);
}

void UIDynamicArea::OnEnable() {
    Listen(UIEventManager::OnClickRaceButton, [this] { Hide(); });
    Listen(UIEventManager::OnChangeScreen, &UIDynamicArea::UIEventManager_OnChangeScreen);
    Listen(UIEventManager::OnPlayLoadLeagueAnim, &UIDynamicArea::UIEventManager_OnPlayLoadLeagueAnim);
}

void UIDynamicArea::ManuelAwake() {
    rectTransform = GetComponent<RectTransform>();
    // The order matters: the edge and the home position both feed GetHideAncPos, and home must be
    // read before Initialize moves the area away.
    SetAnchorPosition();
    initialAnchor = rectTransform->AnchoredPosition();
    GetHideAncPos();
    HandleSelfObjectStatus(false);
}

void UIDynamicArea::SetAnchorPosition() {
    // An edge chosen in content wins over the one worked out from the anchor.
    if (anchorPosition == UIAnchorPosition::NONE) anchorPosition = EdgeOfAnchor(rectTransform->AnchorMin());
}

void UIDynamicArea::GetHideAncPos() {
    const Vec2 outwards = Outwards(anchorPosition);
    // A RIGHT area 300 wide with its home at x = -10 and a multiplier of 1 hides at x = 290. With
    // NONE the hidden place is home itself.
    hideAnchor = initialAnchor + outwards * rectTransform->Size() * hideAnchorMultiplier;
    // Points inwards, so the area runs past its home and then settles back: for RIGHT it is (-20,
    // 0). With NONE the value from content stays.
    if (anchorPosition != UIAnchorPosition::NONE) initialEndAnchor = -outwards * margin;
}

void UIDynamicArea::Initialize() {
    if (!rectTransform) return;
    rectTransform->SetAnchoredPosition(hideAnchor);
    opened = false;
    CloseInteractables();
    // Also drops a LoadRoutine that is still waiting, so it cannot show the area a second time.
    StopAllCoroutines();
    tween::Kill(rectTransform);
}

void UIDynamicArea::OnShow(Callback /*onComplete*/) {
    SlideIn(delayTime, true);
}

void UIDynamicArea::SlideIn(float delay, bool switchSelfOn) {
    // A repeated show must not throw an open area back to its hidden place.
    if (opened) return;
    Initialize();
    if (switchSelfOn) HandleSelfObjectStatus(true);
    // An area that has never woken has no home to slide to.
    if (!rectTransform) return;
    opened = true;

    tween::AnchorPos(rectTransform, initialAnchor + initialEndAnchor, animTime)
        .SetEase(Ease::OutQuad)
        .SetDelay(delay)
        .OnComplete(this, [this] {
            // The way back from the overshoot takes a third of the time: 0.1 seconds after a slide
            // of 0.3. `onShowEvent` waits for both moves.
            tween::AnchorPos(rectTransform, initialAnchor, animTime / 3).SetEase(Ease::InQuad).OnComplete(this, [this] {
                onShowEvent();
            });
        });
    SetAlpha(1);
    // Undoes the closing done in Initialize, and does not wait for the slide to end.
    OpenInteractables();
}

void UIDynamicArea::OnHide(Callback onComplete) {
    // The object has to be on for its slide out to be seen. It is switched off once the slide is
    // complete.
    HandleSelfObjectStatus(true);
    // Cleared before the slide, so that a show arriving midway is not ignored by SlideIn.
    opened = false;
    if (!rectTransform) return;

    // Without this, a slide in that is still running would pull against the slide out.
    tween::Kill(rectTransform);
    tween::AnchorPos(rectTransform, hideAnchor, animTime)
        .SetEase(Ease::InQuad)
        .OnComplete(this, [this, onComplete = std::move(onComplete)] {
            SetAlpha(0);
            HandleSelfObjectStatus(false);
            if (onComplete) onComplete();
        });
    // Closed as the slide starts, so the buttons do not stay usable on the way out.
    CloseInteractables();
}

void UIDynamicArea::HandleSelfObjectStatus(bool status) {
    if (activateWithMovement && selfObject) selfObject->SetActive(status);
}

void UIDynamicArea::SetInteractable(bool interactable) {
    if (!checkInteractable) return;
    for (const Handle<Button>& button : interactableButtons) button->interactable = interactable;
}

void UIDynamicArea::SetAlpha(float alpha) {
    // The group is optional; without one the area just moves and does not change its alpha.
    if (const auto group = GetComponent<CanvasGroup>()) group->alpha = alpha;
}

bool UIDynamicArea::Lists(UIScreenType screen) const {
    return std::ranges::count(activeScreens, screen) != 0;
}

void UIDynamicArea::UIEventManager_OnChangeScreen(UIScreenType newScreen) {
    // Equal means nothing to do: the area is listed and open, or unlisted and closed. Moving
    // between two listed screens therefore leaves it in place.
    if (manually || Lists(newScreen) == opened) return;
    opened ? Hide() : Show();
}

void UIDynamicArea::UIEventManager_OnPlayLoadLeagueAnim() {
    if (!opened || !Lists(UIScreenType::GAME)) return;
    Hide();
    // Started after Hide, which stops no coroutines, so the wait runs alongside the slide out.
    StartCoroutine(LoadRoutine());
}

Routine UIDynamicArea::LoadRoutine() {
    co_await Seconds(leagueMoveSeconds);
    // A tester's area stays hidden after the animation.
    if (!tester) ShowImmediately();
}

}  // namespace tarnline
