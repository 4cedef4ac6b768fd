#include "game/screens/guide/JTutorialStepBase.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/guide/JessicaDialogScreen.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"

namespace tarnline {

void JTutorialStepBase::Describe(Fields& fields) {
    fields("buttonDefiner", buttonDefiner);
}

void IDialogStep::Describe(Fields& fields) {
    JTutorialStepBase::Describe(fields);
    fields("dialogText", dialogText);
}

void IDialogStep::ShowGuide() const {
    JessicaTutorialManager::OnShowBlackBG();
    JessicaDialogScreen::OnTriggerDialogScreenSetText(dialogText);
    JessicaDialogScreen::OnShowDialogScreen();
}

void IDialogStep::HideGuide() {
    JessicaTutorialManager::OnHideBlackBG();
    JessicaDialogScreen::OnHideDialogScreen();
}

void IHighlightedStep::Describe(Fields& fields) {
    IDialogStep::Describe(fields);
    fields("targetButton", targetButton)("highlightedObjectParent", highlightedObjectParent);
}

void IHighlightedStep::Lift() {
    if (targetButtonParent) return;
    // A resumed step starts before the screen has ever been laid out.
    Interface::RebuildLayout(GetComponentInParent<Canvas>()->transform);
    targetButtonParent = targetButton->Parent();
    // Put back where it was found, rather than at a fixed place, so that a reordered screen keeps its order.
    targetSiblingIndex = targetButton->SiblingIndex();
    targetPlace = targetButton.As<RectTransform>()->AnchoredPosition();
    targetSize = targetButton.As<RectTransform>()->SizeDelta();
    targetButton->SetParent(highlightedObjectParent);
}

// Where it was in its parent, and not where it is on the screen: a parent that has moved meanwhile, with a new size of
// the screen, may no longer lay it out. Its size goes back too, for a button stretched over its home, such as a tab, is
// given the size of the whole screen less its own while it is lifted.
void IHighlightedStep::PutBack() {
    if (!targetButtonParent) return;
    targetButton->SetParent(std::exchange(targetButtonParent, {}));
    targetButton->SetSiblingIndex(targetSiblingIndex);
    targetButton.As<RectTransform>()->SetAnchoredPosition(targetPlace);
    targetButton.As<RectTransform>()->SetSizeDelta(targetSize);
}

void IHighlightedStep::Present() {
    Lift();
    ShowGuide();
    buttonDefiner->ButtonHighlightAction();
}

bool IHighlightedStep::IsInView() const {
    const Vec2 centre = Interface::ScreenRect(*targetButton.As<RectTransform>()).Center();
    return Interface::IsShown(*targetButton->gameObject) && Rect{{}, Vec2(Screen::Size())}.Contains(centre);
}

// A button that its panel has begun to put away takes no press, though it still stands in view for the moment of its
// slide: lifted then, above a backdrop that shields all else, it would leave the player no way on. Such a panel turns
// its buttons off itself; the groups around the button's home are left out, as the button leaves them when lifted.
bool IHighlightedStep::IsPressable() const {
    const Handle<Button> button = targetButton->GetComponent<Button>();
    return !button || button->interactable;
}

Routine IHighlightedStep::PresentOnceInView() {
    co_await UntilAtRestInView();
    Present();
    co_await KeepInViewAcrossResizes();
}

Routine IHighlightedStep::KeepInViewAcrossResizes() {
    for (;;) {
        const engine::IVec2 size = Screen::Size();
        co_await WaitUntil([size] { return Screen::Size() != size; });
        PutBack();
        co_await UntilAtRestInView();
        Lift();
    }
}

Routine IHighlightedStep::UntilAtRestInView() {
    // A slide stands still for a moment at the end of its overshoot.
    constexpr int framesAtRest = 6;
    const Handle<Transform> home = targetButton->Parent();
    for (int still = 0; still < framesAtRest;) {
        BringIntoView();
        const Vec3 before = home->Position();
        co_await NextFrame();
        still = home->Position() == before && IsInView() && IsPressable() && CanBeDone() ? still + 1 : 0;
    }
}

void IHighlightedStep::Withdraw() {
    buttonDefiner->OnDeactivate();
    PutBack();
    HideGuide();
}

}  // namespace tarnline
