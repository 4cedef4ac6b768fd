#pragma once

#include "game/rewards/clock/SceneSingleton.h"
#include "game/rewards/clock/Sntp.h"

namespace tarnline {

/// A clock that the player cannot set. It asks a time server until one answers, and counts on from that answer.
class NtpDateTime : public SceneSingleton<NtpDateTime> {
public:
    static bool ConnectionEnabled() { return Network::IsReachable(); }

    void Describe(Fields& fields) override;

    /// UTC once synchronized. Until then it is the device's local time, which nothing should be granted by.
    DateTime Now() const;
    bool DateSynchronized() const { return synchronized; }
    /// Forgets the time, and starts asking again.
    void Synchronize();

private:
    void Start() override { Synchronize(); }
    void OnApplicationQuit() override { StopAllCoroutines(); }

    Routine AskUntilAnswered();
    void SynchronizeDate();
    Routine WaitForResponse(engine::Request request);

    std::string _ntpServer{sntp::publicServer};
    /// Seconds: how long an attempt waits, and how soon the next one follows.
    int _requestTimeout = 3;

    bool synchronized = false;
    DateTime _ntpDate;
    /// On `Time::RealSinceStart`.
    float _responseReceivedTime = 0;
    /// It owns the attempt's request, so stopping it abandons the attempt.
    RoutineHandle _responseRoutine;
};

}  // namespace tarnline
