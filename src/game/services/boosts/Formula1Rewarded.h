#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"

namespace tarnline {

class UIDynamicArea;
class UIRewardedButton;

/// The formula car's button. A spell in that car is free after a countdown, or at once for an advert or a ticket.
class Formula1Rewarded : public Component {
public:
    static inline Handle<Formula1Rewarded> instance;

    /// "00:30"
    static std::string GetTimerText(int seconds);

    void Describe(Fields& fields) override;

    // These three do nothing while the customization menu is open.
    /// Opens the button in a second, and starts its countdown unless the car is free.
    void ButtonOpener();
    void OpenButton();
    void OpenTimer();
    void CloseAll(bool immediately);
    void ClearInvoke() { CancelInvoke(); }

    /// `StartF1Car`, with the tuning button switched off meanwhile.
    void SetReward();
    void StartF1Car();
    void StartF1FreeCounter();
    /// For a plain button, which knows nothing of tickets or test groups.
    void F1Button();

    Handle<UIRewardedButton> uiRewardedButton;
    /// To be read only.
    bool isFree = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { CloseAll(true); }

    void EventManager_OnSceneLoadedUnique(Scenes scene);
    void UIEventManager_OnGameStart();
    void UiRewardedButton_OnRewardedButtonClicked(bool ticketUsed);
    Routine FreeCarRoutine();
    Routine Formula1Routine();
    void SetFree(bool free);
    void ShowTimeLeft(float seconds);

    Handle<UIDynamicArea> area;
    Handle<UIDynamicArea> timerArea;
    Handle<Text> f1FreeTimer;
    Handle<Text> f1RewardTimer;
    /// Optional: drains with the run's time.
    Handle<Image> timerFill;
    /// Shown during the countdown.
    Handle<GameObject> freeObject;
    /// Shown once the car is free.
    Handle<GameObject> readyObject;
    int f1FreeTime = 30;
    int rewardF1Time = 20;

    /// The opening at the first tap to start is done.
    bool firstTime = false;
    /// The countdown runs.
    bool inProgress = false;
    bool driving = false;
};

}  // namespace tarnline
