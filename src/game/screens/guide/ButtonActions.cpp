// The hooks on the buttons that end the steps.

#include "engine/tween/TransformTweens.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/Step3.h"
#include "game/screens/guide/Step7.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"

namespace tarnline {

class BonusButtonActions : public TutorialButtonDefinerBase {
    void OnClick() override {
        OnTriggerButton();
        JessicaTutorialManager::OnTriggerNextStep();
    }
};

/// A hook whose button swells and shrinks until it is pressed.
class PulsingButtonActions : public TutorialButtonDefinerBase {
public:
    void Describe(Fields& fields) override {
        TutorialButtonDefinerBase::Describe(fields);
        fields("rectTransform", rectTransform)("scaleMultiplier", scaleMultiplier);
        fields("animationDuration", animationDuration);
    }

    void ButtonHighlightAction() override {
        TutorialButtonDefinerBase::ButtonHighlightAction();
        StopPulse();
        pulse = tween::Scale(rectTransform, _originalScale * scaleMultiplier, animationDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::forever, Loop::Yoyo);
    }

private:
    virtual void TellTutorial() { JessicaTutorialManager::OnTriggerNextStep(); }
    /// Or its step takes it off as it ends.
    virtual bool LetsGoOnItsClick() const { return true; }

    void Awake() override {
        TutorialButtonDefinerBase::Awake();
        _originalScale = rectTransform->LocalScale();
    }

    void OnClick() override {
        OnTriggerButton();
        if (LetsGoOnItsClick()) OnDeactivate();
        StopPulse();
        TellTutorial();
    }

    // Only the pulse: the same click may have started a slide of the same rectangle.
    void StopPulse() {
        pulse.Kill();
        rectTransform->SetLocalScale(_originalScale);
    }

    Handle<RectTransform> rectTransform;
    float scaleMultiplier = 1.2f;
    float animationDuration = 0.5f;

    Vec3 _originalScale{1};
    Tween pulse;
};

class TuningButtonActions : public PulsingButtonActions {
    void TellTutorial() override { JessicaTutorialManager::OnTriggerEndStep(); }
};

class TuningClaimButtonActions : public PulsingButtonActions {
    void TellTutorial() override { Step3::OnTriggerIntermediaryStep(); }
};

class PowerUpgradeButtonActions : public PulsingButtonActions {};

/// The first race's step takes it off as the step ends.
class RaceButtonActions : public PulsingButtonActions {
    bool LetsGoOnItsClick() const override { return false; }
};

class JT_F1RewardedButtonActions : public PulsingButtonActions {
    void TellTutorial() override {
        Step7::SetStepCompleted(true);
        JessicaTutorialManager::OnTriggerNextStep();
    }
};

CONTENT_TYPE(BonusButtonActions);
CONTENT_TYPE(TuningButtonActions);
CONTENT_TYPE(TuningClaimButtonActions);
CONTENT_TYPE(PowerUpgradeButtonActions);
CONTENT_TYPE(RaceButtonActions);
CONTENT_TYPE(JT_F1RewardedButtonActions);

}  // namespace tarnline
