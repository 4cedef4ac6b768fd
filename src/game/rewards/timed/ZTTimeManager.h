#pragma once

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace tarnline {

/// The renewable items' clock. It takes the network clock's time once, as soon as there is one, and counts on.
class ZTTimeManager : public Component {
public:
    static inline Handle<ZTTimeManager> instance;
    static inline Event<> OnTimeInitialized;

    /// A tester's offset, which is stored.
    static int TimeOffsetHour();
    static void AddTime(int hours);

    /// `time` must be one that the player cannot set.
    void InitializeTime(DateTime time);
    DateTime CurrentTime() const;

    /// To be read only.
    bool timeInitialized = false;

private:
    void Awake() override;
    void Start() override { StartCoroutine(FollowNetworkClock()); }
    Routine FollowNetworkClock();

    DateTime serverTime;
    /// On `Time::RealSinceStart`.
    float initializeTime = 0;
};

}  // namespace tarnline
