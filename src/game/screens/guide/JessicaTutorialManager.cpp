#include "game/screens/guide/JessicaTutorialManager.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/guide/JTutorialStepBase.h"
#include "game/screens/guide/JessicaDialogScreen.h"
#include "game/screens/guide/Step3.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr StoredInt stepIndex{"JTutorialStepIndex"};
constexpr StoredInt completed{"JTutorialCompleted"};

// The garage is locked until the first tuning is bought, and opens with the step that buys an upgrade.
constexpr int earnStep = 0;
constexpr int tuningStep = 3;
constexpr int upgradeStep = 5;

constexpr float promptScale = 1.1f;
constexpr float promptSeconds = 0.75f;

}  // namespace

CONTENT_TYPE(JessicaTutorialManager);

int JessicaTutorialManager::CurrentStepIndex() {
    return std::max(0, stepIndex.Get());
}

void JessicaTutorialManager::SetCurrentStepIndex(int index) {
    stepIndex.Set(index);
}

bool JessicaTutorialManager::IsJTutorialCompleted() {
    return completed.Get() == 1;
}

void JessicaTutorialManager::SetIsJTutorialCompleted(bool value) {
    completed.Set(value);
}

void JessicaTutorialManager::Describe(Fields& fields) {
    fields("blackBG", blackBG)("tapAndHoldToStartText", tapAndHoldToStartText)("steps", steps)("LeftArea", LeftArea);
}

void JessicaTutorialManager::OnEnable() {
    Listen(StartTutorialEvent, &JessicaTutorialManager::StartTutorialStep);
    Listen(TriggerNextStepEvent, &JessicaTutorialManager::EndTutorialStep);
    Listen(TriggerStepEndEvent, &JessicaTutorialManager::EndTutorialStep);
    Listen(ShowBlackBGEvent, [this] { blackBG->SetActive(true); });
    Listen(HideBlackBGEvent, [this] { blackBG->SetActive(false); });
    Listen(ShowTapAndHoldToStartTextEvent, &JessicaTutorialManager::ActivateTapAndHoldToStartText);
    Listen(HideTapAndHoldToStartTextEvent, &JessicaTutorialManager::DeactivateTapAndHoldToStartText);
    Listen(RaceButtonReadyEvent, [this] { isRaceButtonReady = true; });
}

void JessicaTutorialManager::Initialize() {
    JessicaDialogScreen::OnHideDialogScreen();
    OnHideTapAndHoldToStartText();
    blackBG->SetActive(false);
    if (!GeneralSettings::Instance()->JessicaTutorialAB()) return gameObject->SetActive(false);

    // A stored index past the last step (or no steps at all) would lock the garage with no step to unlock it.
    if (!CurrentStep()) SetIsJTutorialCompleted(true);
    if (IsJTutorialCompleted() || CurrentStepIndex() > tuningStep) return OnTutorialCompletedUntilF1();
    LockGarage(true);
}

Handle<JTutorialStepBase> JessicaTutorialManager::CurrentStep() const {
    const auto index = static_cast<size_t>(CurrentStepIndex());
    return index < steps.size() ? steps[index] : nullptr;
}

void JessicaTutorialManager::StartTutorialStep() {
    if (IsJTutorialCompleted()) return;
    // The coins earned for the first tuning may lie in an event league's own purse, which a restart leaves behind. The
    // steps that lead to the tuning would then point at a price out of reach, behind a backdrop that shields the drift
    // that earns it: the guide goes back to the earning.
    const int index = CurrentStepIndex();
    if (index > earnStep && index <= tuningStep && !Step3::RustWithinReach()) SetCurrentStepIndex(earnStep);
    const Handle<JTutorialStepBase> step = CurrentStep();
    if (!step) return;
    step->SetActive(true);
    step->StartStep();
    CurrentStepIndex() <= tuningStep ? LeftArea->Hide() : OnTutorialCompletedUntilF1();
}

void JessicaTutorialManager::EndTutorialStep() {
    const Handle<JTutorialStepBase> step = CurrentStep();
    if (!step) return;
    step->EndStep();
    step->SetActive(false);
    SetCurrentStepIndex(CurrentStepIndex() + 1);
    if (!CurrentStep()) return Finish();

    StartTutorialStep();
    if (CurrentStepIndex() < upgradeStep) return;
    LockGarage(false);
    LeftArea->Show();
    OnTutorialCompletedUntilF1();
}

void JessicaTutorialManager::Finish() {
    SetIsJTutorialCompleted(true);
    OnHideBlackBG();
    JessicaDialogScreen::OnHideDialogScreen();
    Log::Error("Step index is out of range or tutorial is finished.");
}

void JessicaTutorialManager::LockGarage(bool locked) {
    locked ? GarageButtonDefiner::OnDisabledButton() : GarageButtonDefiner::OnEnabledButton();
    BottomPanelController::Instance->tuningButton->interactable = !locked;
    // A card that is too dear must close again, or a tap on it would start an advert.
    if (!locked) EventManager::instance->InitButtons();
}

void JessicaTutorialManager::ActivateTapAndHoldToStartText() {
    DeactivateTapAndHoldToStartText();
    tapAndHoldToStartText->SetActive(true);
    tween::Scale(tapAndHoldToStartText->transform, promptScale, promptSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Loop::Yoyo);
}

void JessicaTutorialManager::DeactivateTapAndHoldToStartText() {
    tapAndHoldToStartText->SetActive(false);
    tween::Kill(tapAndHoldToStartText->transform);
    tapAndHoldToStartText->transform->SetLocalScale(Vec3(1));
}

}  // namespace tarnline
