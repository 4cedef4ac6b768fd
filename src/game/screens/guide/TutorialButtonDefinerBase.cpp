/*
 * Lets a step hear its button's clicks and light its highlight, and locks garage buttons on a pair
 * of static events. Hooking and highlighting are separate: OnActivate only adds the listener,
 * ButtonHighlightAction lights the highlight, and OnDeactivate undoes both.
 */
#include "game/screens/guide/TutorialButtonDefinerBase.h"

#include "engine/ui/Button.h"

namespace tarnline {

CONTENT_TYPE(TutorialHighlight);
CONTENT_TYPE(GarageButtonDefiner);

void TutorialButtonDefinerBase::Awake() {
    if (_tutorialHighlight) _tutorialHighlight->DeactivateHighlight();
}

Handle<Button> TutorialButtonDefinerBase::HookedButton() const {
    return GetComponent<Button>();
}

void TutorialButtonDefinerBase::OnActivate() {
    // Hooked twice, one click would end two steps.
    HookedButton()->onClick.Remove(this, &TutorialButtonDefinerBase::OnClick);
    HookedButton()->onClick.Add(this, &TutorialButtonDefinerBase::OnClick);
}

void TutorialButtonDefinerBase::OnDeactivate() {
    HookedButton()->onClick.Remove(this, &TutorialButtonDefinerBase::OnClick);
    if (_tutorialHighlight) _tutorialHighlight->DeactivateHighlight();
}

void TutorialButtonDefinerBase::ButtonHighlightAction() {
    if (_tutorialHighlight) _tutorialHighlight->ActivateHighlight();
}

void GarageButtonDefiner::Awake() {
    TutorialButtonDefinerBase::Awake();
    // Read before any lock, because SetLocked overwrites the flag on the button and needs the
    // first value to restore it.
    isGreyWhenDisabled = HookedButton()->greyWhenDisabled;
}

void GarageButtonDefiner::OnEnable() {
    Listen(DisabledButtonEvent, [this] { SetLocked(true); });
    Listen(EnabledButtonEvent, [this] { SetLocked(false); });
}

void GarageButtonDefiner::SetLocked(bool locked) {
    isLocked = locked;
    HookedButton()->interactable = !locked;
    HookedButton()->greyWhenDisabled = locked || isGreyWhenDisabled;
}

// An upgrade card opens itself with every coin, and would take the money that the first tuning needs.
void GarageButtonDefiner::LateUpdate() {
    // Repeated each frame, since SetLocked writes the state only once and other code may switch
    // the button on afterwards.
    if (isLocked) HookedButton()->interactable = false;
}

}  // namespace tarnline
