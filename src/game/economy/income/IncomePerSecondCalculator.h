#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Coins over seconds. What is not finite, as before the first tick, reads as 0.
float IncomePerSecond(double coins, float seconds);

/// Hears from the drifting car what a tick pays and how often one comes.
class IncomePerSecondCalculator : public Component {
public:
    static inline Handle<IncomePerSecondCalculator> instance;

    static inline Event<double> SetCurrentIncome;
    static inline Event<float> SetIntervalTime;
    static inline Event<float> SetBestInterval;
    static void SetCurrentIncomeEvent(double coins) { SetCurrentIncome(coins); }
    static void SetIntervalTimeEvent(float seconds) { SetIntervalTime(seconds); }
    static void SetBestIntervalEvent(float seconds) { SetBestInterval(seconds); }

    float currentEarnMoney() const { return IncomePerSecond(currentIncome, intervalTime); }
    float GetIncome() const { return currentEarnMoney(); }
    /// At the car's top speed, with the income boost on.
    float GetBestIncome() const;
    float bestEarnMoney() const { return GetBestIncome(); }

private:
    void Awake() override;
    void OnEnable() override;

    double currentIncome = 0;
    float intervalTime = 0;
    float bestIntervalTime = 0;
};

}  // namespace tarnline
