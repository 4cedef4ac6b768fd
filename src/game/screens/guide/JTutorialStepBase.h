#pragma once

#include "game/Prelude.h"

namespace tarnline {

class TutorialButtonDefinerBase;

/// One step of the guided tutorial. Its object is active, and so it listens, only while it is the current one.
class JTutorialStepBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void StartStep() = 0;
    virtual void IntermediaryStep() {}
    virtual void EndStep() = 0;
    void SetActive(bool value) { gameObject->SetActive(value); }

protected:
    /// The hook on the button that ends the step.
    Handle<TutorialButtonDefinerBase> buttonDefiner;
    bool _stepCompleted = false;
};

/// A step in which the guide speaks over the backdrop.
class IDialogStep : public JTutorialStepBase {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowGuide() const;
    static void HideGuide();

private:
    std::string dialogText;
};

/// A step that also lifts one button above the backdrop, where it is all that can be pressed.
class IHighlightedStep : public IDialogStep {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Lift();
    /// Does nothing unless the button is lifted.
    void PutBack();
    /// Lifts the button, makes it pulse, and has the guide speak.
    virtual void Present();
    /// A lifted button keeps its place on the screen. Lifted while its panel is away, as during a race or behind a
    /// menu, it could never be pressed, and the backdrop would stay for good.
    Routine PresentOnceInView();
    /// A new size of the screen moves the button's home, and not the lifted button, which could then lie off the
    /// screen: it goes home until its home is at rest in view, and is lifted again there. It runs for as long as the
    /// step does.
    Routine KeepInViewAcrossResizes();
    /// Whether a press would now do what the guide asks for.
    virtual bool CanBeDone() const { return true; }
    /// Called in each frame of the wait for the button to be in view: a step whose button can be scrolled or put away
    /// brings it back.
    virtual void BringIntoView() {}
    /// Undoes all that the step has shown and hooked.
    void Withdraw();

    Handle<Transform> targetButton;

private:
    bool IsInView() const;
    bool IsPressable() const;
    Routine UntilAtRestInView();

    Handle<Transform> highlightedObjectParent;
    /// Where the button belongs, while it is lifted.
    Handle<Transform> targetButtonParent;
    int targetSiblingIndex = 0;
    Vec2 targetPlace;
    Vec2 targetSize;
};

}  // namespace tarnline
