#pragma once

#include "game/Prelude.h"

namespace tarnline {

class UIDynamicArea;
class UIRewardedButton;

/// Offers what the car has earned since the last visit: three times over for an advert or a ticket, or once.
/// The clock is saved only after the choice, so a player who quits before it is offered the same time again.
class OfflineEarningController : public Component {
public:
    static inline Handle<OfflineEarningController> Instance;

    /// True until the first start after installation has loaded.
    static bool FirstTime();
    static int JSTutorialCheck();
    // One part of the saved clock.
    static float GetFloat(std::string_view name);
    static void SetFloat(std::string_view name, float value);

    void Describe(Fields& fields) override;

    /// The plain reward, at today's income.
    double CalculateReward() const;
    /// The ticks of income that the time away is worth.
    float GetMultiplier() const;
    /// The player was away for long enough.
    bool CheckReward() const;
    void CalculateDifference();

    void Yes();
    void No();
    void ActivateButtons() { HandleButtons(true); }
    void HandleButtons(bool interactable);

private:
    void Awake() override;
    void OnEnable() override;

    void MyStart();
    Routine AdReadyRoutine();
    void LeagueLoadAdapter();
    void DisableLeagueStatus();
    void RewardedButton_OnRewardedButtonClicked(bool ticketUsed);
    bool Pay(int multiplier);
    void StartTimerRoutine();
    Routine TimerRoutine();

    Handle<Button> _yes;
    Handle<Button> _no;
    Handle<UIRewardedButton> rewardedButton;
    Handle<Image> fillImage;
    Handle<Text> _rewardText;
    Handle<Text> _timerText;
    Handle<UIDynamicArea> area;
    /// Of the saved day, hour and minute. They are part of stored keys.
    std::array<std::string, 3> _timeNames;

    Handle<CanvasGroup> _canvasGroup;
    RoutineHandle _timerRoutine;
    RoutineHandle _adReadyRoutine;
    /// In minutes.
    float timeDifference = 0;
    bool panelClosed = false;
    bool leagueReady = false;
};

}  // namespace tarnline
