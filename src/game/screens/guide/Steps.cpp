// The steps that nothing outside the tutorial speaks to.

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/garage/GameScreen.h"
#include "game/screens/guide/JTutorialStepBase.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/Step3.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {

/// Earn the first coins by drifting. A player who lets go for a while is told to hold.
class Step1 : public JTutorialStepBase {
public:
    void Describe(Fields& fields) override { fields("coin", coin); }

    // The guide comes back to this step when the coins are gone.
    void StartStep() override { _stepCompleted = false; }

    // The hint may have shown the prompt just before the coins came in, and nothing else would hide it.
    void EndStep() override {
        _stepCompleted = true;
        JessicaTutorialManager::OnHideTapAndHoldToStartText();
    }

private:
    static constexpr float hintSeconds = 2;

    void OnEnable() override {
        Listen(PubSub::On<InputEventArgs>, &Step1::OnTouch);
        Listen(EventManager::PublishTotalCoin, [this](double total) {
            if (!_stepCompleted && total >= coin && Step3::RustWithinReach())
                JessicaTutorialManager::OnTriggerNextStep();
        });
    }

    void OnTouch(const InputEventArgs& touch) {
        if (touch.onMouseDown) {
            JessicaTutorialManager::OnHideTapAndHoldToStartText();
            hint.Stop();
        }
        if (touch.onMouseUp && !hint.IsRunning()) hint = StartCoroutine(Hint());
    }

    Routine Hint() {
        co_await Seconds(hintSeconds);
        JessicaTutorialManager::OnShowTapAndHoldToStartText();
    }

    /// The least total that ends the step, which must also cover the first tuning of the league where it is earned.
    int coin = 0;
    RoutineHandle hint;
};

/// The guide's greeting, which any press ends.
class Step1_5 : public IDialogStep {
public:
    void StartStep() override {
        _stepCompleted = false;
        ShowGuide();
    }

    void EndStep() override {
        _stepCompleted = true;
        HideGuide();
    }

private:
    // The press is heard only while the step is on: one heard in the frame after it is put away could move a guide
    // that has left this step on to the next.
    void OnEnable() override {
        Listen(PubSub::On<InputEventArgs>, [this](const InputEventArgs& touch) {
            if (touch.onMouseDown && !_stepCompleted) JessicaTutorialManager::OnTriggerNextStep();
        });
    }
};

/// Open the tuning menu.
class Step2 : public IHighlightedStep {
public:
    void StartStep() override {
        buttonDefiner->OnActivate();
        Present();
        BottomPanelController::Instance->tuningButton->interactable = true;
        StartCoroutine(KeepInViewAcrossResizes());
    }

    void EndStep() override {
        StopAllCoroutines();
        Withdraw();
        _stepCompleted = true;
        BottomPanelController::Instance->tuningButton->interactable = false;
    }
};

/// Buy a power upgrade.
class Step5 : public IHighlightedStep {
public:
    void Describe(Fields& fields) override {
        IHighlightedStep::Describe(fields);
        fields("buttonDefinerA", buttonDefinerA);
    }

    void StartStep() override {
        // In this group the button shown is the other copy; the hidden one could never end the step.
        if (GeneralSettings::Instance()->garageTunningButtonAB()) {
            buttonDefiner = buttonDefinerA;
            targetButton = buttonDefinerA->transform;
        }
        StartCoroutine(StartWaitingStep());
    }

    void EndStep() override {
        Withdraw();
        if (_layoutGroup) _layoutGroup->SetEnabled(true);
        targetButton->SetLocalScale(Vec3(1));
    }

private:
    static constexpr float waitSeconds = 0.5f;

    Routine StartWaitingStep() {
        co_await Seconds(waitSeconds);
        co_await PresentOnceInView();
    }

    // Behind the backdrop, a player who cannot pay could never earn the price.
    bool CanBeDone() const override {
        return CoinManager::instance->GetCoin() >= UpgradeSettings::GetData().powerUpgrade.cost;
    }

    void Present() override {
        // The other cards would close the gap.
        if (!_layoutGroup) _layoutGroup = targetButton->Parent()->GetComponent<LayoutGroup>();
        if (_layoutGroup) _layoutGroup->SetEnabled(false);
        buttonDefiner->OnActivate();
        IHighlightedStep::Present();
    }

    /// The hook on the power card of the garage's other layout, the one with the tray.
    Handle<TutorialButtonDefinerBase> buttonDefinerA;
    Handle<LayoutGroup> _layoutGroup;
};

/// Start the first race.
class Step6 : public IHighlightedStep {
public:
    void Describe(Fields& fields) override {
        IHighlightedStep::Describe(fields);
        fields("raceButton", raceButton);
    }

    void StartStep() override {
        raceButton->Show();
        if (!waitRoutine.IsRunning()) waitRoutine = StartCoroutine(WaitRaceButtonReady());
    }

    void EndStep() override { Withdraw(); }

    // The race button refuses a race while the car is being dressed or a league is moving in: lifted then, it would end
    // the step with no race.
    bool CanBeDone() const override { return GameScreen::TakesARace(); }

private:
    static constexpr float waitSeconds = 1;

    Routine WaitRaceButtonReady() {
        const auto manager = FindObjectOfType<JessicaTutorialManager>();
        co_await WaitUntil([&] { return manager->isRaceButtonReady; });
        co_await Seconds(waitSeconds);
        buttonDefiner->OnActivate();
        co_await PresentOnceInView();
    }

    Handle<UIDynamicArea> raceButton;
    RoutineHandle waitRoutine;
};

CONTENT_TYPE(Step1);
CONTENT_TYPE(Step1_5);
CONTENT_TYPE(Step2);
CONTENT_TYPE(Step5);
CONTENT_TYPE(Step6);

}  // namespace tarnline
