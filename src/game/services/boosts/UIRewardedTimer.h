#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"
#include "game/rewards/RewardedType.h"

namespace tarnline {

class UIDynamicArea;
class UIRewardedButton;

/// One of the garage's timed boosts: its button, and its countdown. What the boost does is up to those who hear
/// `OnRewardStarted` and `OnRewardEnded`; no end is raised without its start. A boost that the race button cuts off
/// before it has begun is owed, and begins, whole, when the garage is back.
class UIRewardedTimer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the boost now. One that runs already gets its whole time back.
    void OnRewardedComplete();

    // Each close also ends a run.
    void CloseButtonF1Started();
    void OpenButtonF1Ended();
    void CloseButtonCustomizationStarted() { Close(); }
    void OpenButtonCustomizationEnded() { ShowButtonSoon(false); }

    void CloseButton();
    void OpenButton();
    bool IsActive() const { return isRunning; }
    bool GetIsActive() const { return isRunning; }

    /// The seconds that the run has left.
    float Time() const { return remainingTime; }
    void SetTime(float seconds);

    RewardedType rewardedType = RewardedType::INCOME;
    /// To be read only.
    bool isRunning = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ReloadRewardeds(Scenes scene);
    void PayOwedRun();
    void ShowButtonSoon(bool tensecond);
    Routine ShowButtonAgain(bool tensecond);
    void UiRewardedButton_OnRewardedButtonClicked(bool ticketUsed);
    void OnClickedRewardedButton();

    Routine RewardedTimerRoutine();
    void EndRun();
    void DropRun();
    void Close();
    void SetColor(Color color, float animTime);

    /// The length of the next run that the claim-all offer starts, and of the one under way.
    float TotalTime = 30;
    Handle<UIDynamicArea> buttonDynamicArea;
    Handle<UIDynamicArea> timerDynamicArea;
    /// Only for a timer with no `UIRewardedButton` beside it.
    Handle<Button> rewardedButton;
    Handle<Text> timerText;
    /// Optional: drains with the time.
    Handle<Image> timerFill;
    std::vector<Handle<Text>> rewardedBG;
    Color defaultColor;
    Color alertColor;

    Handle<UIRewardedButton> uiRewardedButton;
    RoutineHandle returnRoutine;
    float remainingTime = 0;
    /// False from the race button's press until the next scene is up.
    bool drifScene = false;
    bool isF1Active = false;
    /// The run's start has been raised, so its end is owed.
    bool announced = false;
    /// The run came with the claim-all offer's triple income.
    bool tripleRun = false;
    /// A run won in the moment before a race, which had not begun when the race was called, and whether it came with
    /// the triple income.
    bool owed = false;
    bool owedTriple = false;
};

}  // namespace tarnline
