#pragma once

#include "game/Prelude.h"

namespace tarnline {

class JTutorialStepBase;
class UIDynamicArea;

/// The guide's walk through the first visit to the garage: a stored index into a list of steps.
class JessicaTutorialManager : public Component {
public:
    static inline Event<> StartTutorialEvent;
    static inline Event<> TriggerNextStepEvent;
    static inline Event<> TriggerStepEndEvent;
    /// The car takes no touches while the backdrop is up.
    static inline Event<> ShowBlackBGEvent;
    static inline Event<> HideBlackBGEvent;
    static inline Event<> ShowTapAndHoldToStartTextEvent;
    static inline Event<> HideTapAndHoldToStartTextEvent;
    static inline Event<> TutorialCompletedUntilF1Event;
    static inline Event<> RaceButtonReadyEvent;

    static void OnStartTutorial() { StartTutorialEvent(); }
    static void OnTriggerNextStep() { TriggerNextStepEvent(); }
    static void OnTriggerEndStep() { TriggerStepEndEvent(); }
    static void OnShowBlackBG() { ShowBlackBGEvent(); }
    static void OnHideBlackBG() { HideBlackBGEvent(); }
    static void OnShowTapAndHoldToStartText() { ShowTapAndHoldToStartTextEvent(); }
    static void OnHideTapAndHoldToStartText() { HideTapAndHoldToStartTextEvent(); }
    static void OnTutorialCompletedUntilF1() { TutorialCompletedUntilF1Event(); }
    static void OnRaceButtonReady() { RaceButtonReadyEvent(); }

    // Stored values.
    static int CurrentStepIndex();
    static void SetCurrentStepIndex(int index);
    static bool IsJTutorialCompleted();
    static void SetIsJTutorialCompleted(bool completed);

    void Describe(Fields& fields) override;

    /// Empty once the stored index has left the list.
    Handle<JTutorialStepBase> CurrentStep() const;

    bool isRaceButtonReady = false;

private:
    void OnEnable() override;
    void Start() override { Initialize(); }

    void Initialize();
    void StartTutorialStep();
    void EndTutorialStep();
    void Finish();
    void LockGarage(bool locked);
    void ActivateTapAndHoldToStartText();
    void DeactivateTapAndHoldToStartText();

    Handle<GameObject> blackBG;
    Handle<GameObject> tapAndHoldToStartText;
    std::vector<Handle<JTutorialStepBase>> steps;
    Handle<UIDynamicArea> LeftArea;
};

}  // namespace tarnline
