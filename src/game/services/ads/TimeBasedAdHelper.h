#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Sets the interstitial cooldown in three tiers, by how long the run has lasted. The game does not start it.
class TimeBasedAdHelper : public Component {
public:
    static inline Handle<TimeBasedAdHelper> Instance;
    /// With the new tier's interval.
    static inline Event<int> OnIntervalTimeUpdate;

    void Describe(Fields& fields) override;

    void Initialize();
    void StartRoutine();
    void StopRoutine() { tiers.Stop(); }

    // In seconds of game time.
    int from0To5MinutesInterval = 0;
    int from5To10MinutesInterval = 0;
    int from10ToInfinityMinutesInterval = 0;
    int firstSessionInterval = 0;
    int tierInterval = 0;
    int CurrentIntervalTime = 0;
    /// A copy of `firstSessionInterval` taken at the start; read by nothing.
    int FirstSessionInterval = 0;

private:
    void Awake() override;
    Routine TimeBasedIntervalCalculator();
    void ApplyInterval(int interval);

    RoutineHandle tiers;
};

}  // namespace tarnline
