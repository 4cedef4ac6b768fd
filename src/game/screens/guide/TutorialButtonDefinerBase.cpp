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

void GarageButtonDefiner::OnEnable() {
    Listen(DisabledButtonEvent, [this] { HookedButton()->interactable = false; });
    Listen(EnabledButtonEvent, [this] { HookedButton()->interactable = true; });
}

}  // namespace tarnline
