#pragma once

#include "game/Prelude.h"

namespace tarnline {

class DragNewTutorialBase;
class PlayerCarMovement;

/// Guides the first race: pauses it at the line and in each shift window, and shows a step that acts for the player.
/// It lives in the race scene; the three status queries are static, so that the garage can ask too.
class DragNewTutorialManager : public Component {
public:
    static inline Handle<DragNewTutorialManager> Instance;

    /// True when a shift step opens, false when a step is completed.
    static inline Event<bool> OnTriggerTutorialStep;
    static void TriggerTutorialStep(bool isTrigger) { OnTriggerTutorialStep(isTrigger); }

    /// The stored flag of the current variant: 1 is done.
    static int IsTutorialCompleted();
    static bool GetTutorialStatus() { return IsTutorialCompleted() == 1; }
    /// Done, or switched off by the test mode.
    static bool CheckTutorialStatus();

    void Describe(Fields& fields) override;

    /// For the player's car to run, once it stands at the line.
    Routine StartTutorial();
    /// The needle is in the middle of its window.
    void RPMIndicatorAdapter();
    void CompleteCurrentStep(DragNewTutorialBase& step);
    void AutoStepCompleted();
    void CompleteAutoStep();
    void BackgroundHandler(bool status) { background->SetActive(status); }
    void InputHandler(bool status) { inputDisabler->SetActive(status); }
    Handle<PlayerCarMovement> GetPlayerCar() const { return playerCar; }

    /// The countdown may run.
    bool canRaceStart = false;
    /// The automatic-gear variant's step was acted on, and the car may rev by itself.
    bool autoCompleted = false;

private:
    void Awake() override;

    void AttachPlayerCar(Handle<PlayerCarMovement> p);
    void RaceStarted();
    void EventManagerOnOnDragPaused(bool status);
    void Report(const char* status) const;

    void CompleteLaunchStep();
    void ActivateIndicatorFeedback();
    void TriggerNextStep();
    void StartDelayRoutine();
    Routine DelayRoutine();
    Routine PanelWaiter(bool isTrue);
    bool AtLastStep() const { return stepID == std::ssize(steps) - 1; }

    /// The first is the one at the start line.
    std::vector<Handle<DragNewTutorialBase>> steps;
    Handle<DragNewTutorialBase> autoStep;
    Handle<GameObject> inputDisabler;
    Handle<GameObject> background;

    Handle<PlayerCarMovement> playerCar;
    RoutineHandle delayRoutine;
    /// The step that is open, or comes next.
    int stepID = 0;
    bool firstStepTaken = false;
    bool canTrigger = false;
    bool raceStarted = false;
};

}  // namespace tarnline
