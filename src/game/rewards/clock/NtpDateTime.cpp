/*
 * Keeps a time taken from a server and advances it by the running time of the game. Synchronize
 * drops the old answer and starts AskUntilAnswered, which launches one attempt after another until
 * WaitForResponse has stored a valid answer and set `synchronized`.
 */
#include "game/rewards/clock/NtpDateTime.h"

#include "engine/platform/Clock.h"
#include "game/rewards/clock/ZTTimeAPI.h"

namespace tarnline {
namespace {

constexpr const char* failureLine = "NTP sync failed.";

}  // namespace

CONTENT_TYPE(NtpDateTime);

void NtpDateTime::Describe(Fields& fields) {
    fields("_ntpServer", _ntpServer)("_requestTimeout", _requestTimeout);
    fields.Check(_requestTimeout > 0, "the time-out must be at least a second");
    fields.Action("Synchronize", this, &NtpDateTime::Synchronize);
}

DateTime NtpDateTime::Now() const {
    if (!synchronized) return Clock::LocalNow();
    // If the answer came at 40 seconds of running time, then at 100 seconds the result is the
    // answer plus 60, and the tester's offset on top.
    const float elapsed = static_cast<float>(Time::RealSinceStart()) - _responseReceivedTime;
    return _ntpDate.AddSeconds(elapsed + ZTTimeAPI::TimeOffsetDebug());
}

void NtpDateTime::Synchronize() {
    synchronized = false;
    // Ends the earlier loop too, so two of them never ask side by side.
    StopAllCoroutines();
    StartCoroutine(AskUntilAnswered());
}

Routine NtpDateTime::AskUntilAnswered() {
    while (!synchronized) {
        // A server named on the command line may be on this very device.
        if (ConnectionEnabled() || Service<engine::NetworkOptions>().timeServer) SynchronizeDate();
        // Waited even when there was no connection, so the check is repeated at this pace.
        co_await Seconds(_requestTimeout);
    }
}

void NtpDateTime::SynchronizeDate() {
    if (_responseRoutine.IsRunning()) Log::Info(failureLine);
    _responseRoutine.Stop();
    _responseRoutine = StartCoroutine(WaitForResponse(sntp::Ask(_ntpServer, static_cast<float>(_requestTimeout))));
    Log::Info("NTP request started.");
}

Routine NtpDateTime::WaitForResponse(engine::Request request) {
    co_await WaitUntil([&] { return request.IsDone(); });
    const std::optional<DateTime> answer = sntp::TransmitTime(request.Result());
    // Only this attempt ends; the loop starts the next one.
    if (!answer) {
        Log::Info(failureLine);
        co_return;
    }
    Log::Info("NTP response received.");
    _responseReceivedTime = static_cast<float>(Time::RealSinceStart());
    _ntpDate = *answer;
    // Set after both values that Now depends on, and before the log line below calls it.
    synchronized = true;
    Log::Info("Date is synchronized : " + Now().ToString());
}

}  // namespace tarnline
