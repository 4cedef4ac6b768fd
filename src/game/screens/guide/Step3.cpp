#include "game/screens/guide/Step3.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/storage/StoredInt.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/guide/JessicaDialogScreen.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"

namespace tarnline {
namespace {

constexpr StoredInt praising{"intermediaryStep3Runing"};
/// By then the tuning menu has slid in.
constexpr float liftDelay = 0.5f;

/// The rust is the league's first tuning. Null for a league without tunings.
std::shared_ptr<Quest> Rust() {
    const Handle<QuestSettings> tunings = LeagueManager::instance->currentLeague->QuestSettings();
    return tunings ? tunings->GetQuest(0) : nullptr;
}

/// Fitted already, as after a restart in another league, it leaves no buy button to lift, and the step would hold the
/// garage for good.
bool RustIsGone() {
    const auto rust = Rust();
    return rust && rust->isQuestCompleted;
}

}  // namespace

CONTENT_TYPE(Step3);

bool Step3::RustWithinReach() {
    const auto rust = Rust();
    return !rust || praising.Get() == 1 || rust->isQuestCompleted ||
           CoinManager::instance->GetCoin() >= rust->questCost;
}

void Step3::Describe(Fields& fields) {
    IHighlightedStep::Describe(fields);
    fields("intermadiateDialogText", intermadiateDialogText)("posX", posX);
}

void Step3::OnEnable() {
    Listen(TriggerIntermediaryStepEvent, &Step3::IntermediaryStep);
    Listen(PubSub::On<InputEventArgs>, &Step3::OnTouch);
}

void Step3::StartStep() {
    BottomPanelController::Instance->jessicaTutorialActive = true;
    if (praising.Get() == 1 || RustIsGone()) return IntermediaryStep();

    buttonDefiner->OnActivate();
    Invoke(&Step3::WaitFirstTap, Time::Delta());
    StartCoroutine(LiftOnceInView());
    buttonDefiner->ButtonHighlightAction();
    ShowGuide();
}

void Step3::WaitFirstTap() {
    if (!BottomPanelController::Instance->isTuningShow) BottomPanelController::Instance->ChangeUI();
}

Routine Step3::LiftOnceInView() {
    co_await Seconds(liftDelay);
    co_await PresentOnceInView();
}

// The row may have been scrolled away from the rust, by the player or before it was ever laid out, and the menu closed
// by a return from another screen. A button lifted off the screen could never be pressed, and the backdrop shields all
// else.
void Step3::BringIntoView() {
    const Handle<BottomPanelController> panel = BottomPanelController::Instance;
    if (!panel->isTuningShow) panel->ChangeUI();
    if (const auto row = targetButton->GetComponentInParent<ScrollView>()) {
        row->BringIntoView(*targetButton.As<RectTransform>());
    }
}

// The guide already speaks, and the button already pulses.
void Step3::Present() {
    Lift();
}

void Step3::Lift() {
    IHighlightedStep::Lift();
    const auto targetRect = targetButton.As<RectTransform>();
    if (posX) targetRect->SetAnchoredPosition({*posX, targetRect->AnchoredPosition().y});
}

void Step3::IntermediaryStep() {
    JessicaDialogScreen::OnTriggerDialogScreenSetText(intermadiateDialogText);
    praising.Set(1);
}

void Step3::OnTouch(const InputEventArgs& touch) {
    if (touch.onMouseDown && !_stepCompleted && praising.Get() == 1) Invoke(&Step3::EndStep, Time::Delta());
}

// It asks the manager to move on, which ends the step a second time.
void Step3::EndStep() {
    if (std::exchange(_stepCompleted, true)) return;
    BottomPanelController::Instance->jessicaTutorialActive = false;
    Withdraw();
    praising.Set(0);
    JessicaTutorialManager::OnTriggerNextStep();
    BottomPanelController::Instance->CloseTuningUI();
}

}  // namespace tarnline
