/*
 * Steps the player through the first race by pausing it and opening one panel at a time. The car's
 * spawn sets up the teaching mode, StartTutorial opens the first step, and later calls of
 * RPMIndicatorAdapter release the countdown and open the shift steps. `stepID`, `canTrigger` and
 * `raceStarted` decide what such a call does. The done flag is stored at the result screen, not
 * when a step closes.
 */
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

#include "engine/audio/AudioListener.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/storage/GameSettings.h"
#include "game/core/storage/StoredInt.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/hud/UIDragRpmIndicator.h"
#include "game/screens/dragtutorial/DragNewTutorialBase.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr StoredInt manualDone{"Tutorial_New"};
constexpr StoredInt autoGearDone{"Tutorial_AutoGear"};
constexpr StoredInt alternateDone{"Tutorial_NewAlternate"};

constexpr float firstStepDelay = 1;
constexpr float triggerDelay = 0.5f;
constexpr float lampsDelay = 5;
/// Later steps leave the view clear.
constexpr int lastDimmedStep = 1;
/// With fewer, no completed step ever leads to the last one, which is what has the flag stored.
constexpr size_t fewestSteps = 3;

bool AutoMode() {
    return GeneralSettings::Instance()->autoMode();
}

}  // namespace

CONTENT_TYPE(DragNewTutorialManager);

int DragNewTutorialManager::IsTutorialCompleted() {
    // Each gear mode has its own flag, so finishing one variant leaves the other still to be
    // taught.
    return (AutoMode() ? autoGearDone : manualDone).Get();
}

bool DragNewTutorialManager::CheckTutorialStatus() {
    return GetTutorialStatus() || GeneralSettings::Instance()->testMode;
}

void DragNewTutorialManager::Describe(Fields& fields) {
    fields("steps", steps)("autoStep", autoStep)("inputDisabler", inputDisabler)("background", background);
    fields.Check(steps.size() >= fewestSteps, "needs at least three steps, or the tutorial is never stored as done");
}

void DragNewTutorialManager::Awake() {
    if (!Instance) Instance = this;
    EventManager::OnDragCarSpawned.Add(this, &DragNewTutorialManager::AttachPlayerCar);
    EventManager::OnDragStarted.Add(this, &DragNewTutorialManager::RaceStarted);
    EventManager::OnDragPaused.Add(this, &DragNewTutorialManager::EventManagerOnOnDragPaused);
}

void DragNewTutorialManager::AttachPlayerCar(Handle<PlayerCarMovement> p) {
    const bool teaching = !CheckTutorialStatus();
    playerCar = p;
    playerCar->RPMPowerHandler(teaching);
    // True switches the input blocker on, so here it takes input away from the player. The first
    // step's Function lifts it again.
    InputHandler(teaching);
}

Routine DragNewTutorialManager::StartTutorial() {
    if (CheckTutorialStatus()) co_return;
    co_await Seconds(firstStepDelay);
    BackgroundHandler(true);
    (AutoMode() ? autoStep : steps.front())->Activate(true);
}

void DragNewTutorialManager::RaceStarted() {
    if (CheckTutorialStatus()) return;
    raceStarted = true;
    // Blocks input again, since the first step had lifted the blocker for the player to rev.
    InputHandler(true);
}

void DragNewTutorialManager::RPMIndicatorAdapter() {
    if (GetTutorialStatus()) return;
    // The blocker does not stop the throttle. A countdown released before the first step would say "GO!" to cars that
    // this step has paused, and they would never move.
    if (!firstStepTaken && !CheckTutorialStatus()) return;

    if (AutoMode()) {
        // The needle can report its window again. After the first time the countdown is already
        // released, and a second PanelWaiter must not start.
        if (canRaceStart) return;
        CompleteAutoStep();
    } else if (stepID == 0) {
        // Closing the first panel leaves `stepID` at 0. It is the needle's first accepted report
        // that moves it to 1.
        CompleteLaunchStep();
    } else if (canTrigger && raceStarted) {
        // `canTrigger` turns true half a second after the launch step, which may be before the
        // start, so `raceStarted` is needed as well.
        TriggerNextStep();
    } else {
        return;
    }
    StartDelayRoutine();
}

void DragNewTutorialManager::CompleteLaunchStep() {
    canRaceStart = true;
    stepID = 1;
    // The indicator's feedback stays off at first and comes on five seconds after the launch step.
    Invoke(&DragNewTutorialManager::ActivateIndicatorFeedback, lampsDelay);
}

void DragNewTutorialManager::ActivateIndicatorFeedback() {
    UIDragRpmIndicator::instance->IndicatorFeedbackStatusHandler(true);
    canTrigger = true;
}

void DragNewTutorialManager::CompleteAutoStep() {
    canRaceStart = true;
    StartCoroutine(PanelWaiter(false));
}

void DragNewTutorialManager::AutoStepCompleted() {
    autoCompleted = true;
    ++stepID;
}

void DragNewTutorialManager::TriggerNextStep() {
    // With three steps, `stepID` is 3 after the last one, and further reports from the needle end
    // here instead of reading past the list.
    if (stepID >= std::ssize(steps) || CheckTutorialStatus()) return;
    if (stepID <= lastDimmedStep) BackgroundHandler(true);
    steps[stepID]->Activate(true);
    TriggerTutorialStep(true);
    // Silences the game while the step is open. CompleteCurrentStep brings the sound back.
    AudioListener::SetVolume(0);
}

void DragNewTutorialManager::CompleteCurrentStep(DragNewTutorialBase& step) {
    BackgroundHandler(false);
    step.Deactivate();
    // Comes after Deactivate, so that a report sent while the race resumes still carries the
    // number of the step just closed.
    ++stepID;
    // True when the step before the last has closed. With three steps, the launch sets `stepID` to
    // 1 and closing step 1 makes it 2, the last index. With two, it would go from 1 to 2 and never
    // match.
    if (AtLastStep()) StartCoroutine(PanelWaiter(true));
    TriggerTutorialStep(false);
    // Follows the player's sound setting, so a muted game stays muted.
    AudioListener::SetVolume(FindObjectOfType<GameSettings>()->initialSettings->soundOn ? 1 : 0);
}

void DragNewTutorialManager::StartDelayRoutine() {
    // A wait already under way is kept and not restarted.
    if (!delayRoutine.IsRunning()) delayRoutine = StartCoroutine(DelayRoutine());
}

Routine DragNewTutorialManager::DelayRoutine() {
    co_await Seconds(triggerDelay);
    canTrigger = true;
}

Routine DragNewTutorialManager::PanelWaiter(bool isTrue) {
    // The last step may still be ahead when this wait begins. Storing the flag at once would make
    // TriggerNextStep return early and that step would never open.
    co_await WaitUntil([] {
        const UIScreenType screen = UIEventManager::instance->GetCurrentScreen();
        return screen == UIScreenType::WIN || screen == UIScreenType::FAIL;
    });
    (AutoMode() ? autoGearDone : isTrue ? manualDone : alternateDone).Set(1);
}

void DragNewTutorialManager::EventManagerOnOnDragPaused(bool status) {
    Report(status ? "StepStarted" : "StepCompleted");
    if (status) return;
    // From the first resume on, RPMIndicatorAdapter accepts the needle's reports.
    firstStepTaken = true;
    if (AtLastStep()) Report("TutorialCompleted");
}

void DragNewTutorialManager::Report(const char* status) const {
    using enum DataTypes;
    // The event below is given only the types, so the values are set before it is created.
    AnalyticsDataContainer::MultipleValueChanged({{TutorialStatus, status}, {TutorialID, std::to_string(stepID)}});
    AnalyticsManager::Instance->CreateByteBrewCustomEvent("tutorial",
                                                          std::vector{TutorialStatus, TutorialID, PlayTime});
}

}  // namespace tarnline
