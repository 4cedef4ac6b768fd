/*
 * Holds the tester's stored clock offset, which NtpDateTime also adds to its own time, and a
 * separate clock that starts from the device's local time until GetNetworkTime gets an answer.
 */
#include "game/rewards/clock/ZTTimeAPI.h"

#include <regex>

#include "engine/platform/Clock.h"
#include "engine/storage/Prefs.h"
#include "game/rewards/clock/Sntp.h"

namespace tarnline {
namespace {

constexpr std::string_view offsetKey = "TODQVN";
constexpr float timeoutSeconds = 3;

}  // namespace

CONTENT_TYPE(ZTTimeAPI);

void ZTTimeAPI::Describe(Fields& fields) {
    fields.Action("Add10S", this, &ZTTimeAPI::Add10S);
    fields.Action("Add1M", this, &ZTTimeAPI::Add1M);
    fields.Action("Add10M", this, &ZTTimeAPI::Add10M);
    fields.Action("Add1H", this, &ZTTimeAPI::Add1H);
    fields.Action("Add11H", this, &ZTTimeAPI::Add11H);
}

void ZTTimeAPI::Awake() {
    // A later copy removes its own object and leaves the first one in place.
    if (Instance) return Destroy(Handle(gameObject));
    Instance = this;
    gameObject->SurviveSceneChanges();
    _currentDateTime = Clock::LocalNow();
}

float ZTTimeAPI::TimeOffsetDebug() {
    return Prefs::GetFloat(offsetKey);
}

void ZTTimeAPI::SetTimeOffsetDebug(float seconds) {
    Prefs::SetFloat(offsetKey, seconds);
}

Routine ZTTimeAPI::GetNetworkTime() {
    const engine::Request request = sntp::Ask(sntp::publicServer, timeoutSeconds);
    co_await WaitUntil([&] { return request.IsDone(); });
    // A failed request keeps the earlier value.
    _currentDateTime = sntp::TransmitTime(request.Result()).value_or(_currentDateTime);
}

DateTime ZTTimeAPI::GetCurrentDateTime() const {
    return _currentDateTime.AddSeconds(Time::RealSinceStart() + TimeOffsetDebug());
}

std::optional<DateTime> ZTTimeAPI::ParseDateTime(const std::string& text) {
    std::smatch parts;
    // Takes the date and the first time after it, and drops the rest: "2025-03-09T14:05:00Z"
    // becomes "2025-03-09 14:05:00", with no shift for a zone. Only the shape is checked here, so
    // a month 13 is left for Parse to judge.
    if (!std::regex_search(text, parts, std::regex(R"(^(\d{4}-\d{2}-\d{2}).*?(\d{2}:\d{2}:\d{2}))"))) {
        return std::nullopt;
    }
    return DateTime::Parse(parts.str(1) + " " + parts.str(2));
}

}  // namespace tarnline
