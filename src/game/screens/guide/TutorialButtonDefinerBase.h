#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A frame or a glow, shown while its button is the one to press.
class TutorialHighlight : public Component {
public:
    void ActivateHighlight() { gameObject->SetActive(true); }
    void DeactivateHighlight() { gameObject->SetActive(false); }
};

/// The tutorial's hook on a button. It hears clicks only while its step runs, after the button's own listeners.
class TutorialButtonDefinerBase : public Component {
public:
    static inline Event<> ButtonTriggered;
    static void OnTriggerButton() { ButtonTriggered(); }

    void Describe(Fields& fields) override { fields("_tutorialHighlight", _tutorialHighlight); }

    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void ButtonHighlightAction();

protected:
    void Awake() override;
    virtual void OnClick() { OnTriggerButton(); }

    /// A step may start before its button has ever been active.
    Handle<Button> HookedButton() const;

private:
    Handle<TutorialHighlight> _tutorialHighlight;
};

/// Locks an ordinary button of the garage during the first steps.
class GarageButtonDefiner : public TutorialButtonDefinerBase {
public:
    static inline Event<> DisabledButtonEvent;
    static inline Event<> EnabledButtonEvent;
    static void OnDisabledButton() { DisabledButtonEvent(); }
    static void OnEnabledButton() { EnabledButtonEvent(); }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void SetLocked(bool locked);

    bool isLocked = false;
    bool isGreyWhenDisabled = false;
};

}  // namespace tarnline
