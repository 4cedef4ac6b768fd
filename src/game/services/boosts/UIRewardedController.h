#pragma once

#include "game/services/boosts/UIRewardedTimer.h"

namespace tarnline {

class Formula1Rewarded;

/// Keeps the boosts, the formula car, the race button and the customization button out of each other's way.
class UIRewardedController : public Component {
public:
    static inline Handle<UIRewardedController> instance;

    void Describe(Fields& fields) override;

    /// Slides the race button, the formula car's and the boosts' in or out. Out also ends the boosts that run.
    void SetRewardedButtonsActivity(bool state);
    /// Also forgets an opening of the formula car's button that is still to come.
    void CloseF1();
    void CloseF1Button();
    /// Clears the stage for the formula car.
    void CloseOtherRewarded();
    void CheckRewardeds();
    bool IsAny2xRewActive() const;

    Handle<UIRewardedTimer> income;
    Handle<UIRewardedTimer> speed;
    Handle<UIRewardedTimer> tire;
    bool f1Active = false;

private:
    void Awake() override;
    void OnEnable() override;
    void EventManager_OnRewardStarted(RewardedType type);
    void EventManager_OnRewardEnded(RewardedType type);
    Routine EndFormulaRun();
    std::array<Handle<UIRewardedTimer>, 3> Timers() const { return {income, tire, speed}; }

    Handle<Formula1Rewarded> formulaRewarded;
    Handle<UIDynamicArea> raceButton;
    Handle<UIDynamicArea> formulaRewardedButton;
};

}  // namespace tarnline
