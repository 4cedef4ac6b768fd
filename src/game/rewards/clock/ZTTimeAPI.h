#pragma once

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace tarnline {

/// Keeps the one object of the network clock and the calendar alive, and lets a tester move that clock forward.
class ZTTimeAPI : public Component {
public:
    static inline Handle<ZTTimeAPI> Instance;

    /// Stored, in seconds. The game never resets it.
    static float TimeOffsetDebug();
    static void SetTimeOffsetDebug(float seconds);

    /// Reads a date at the start of the text and a time anywhere in it, as in "2025-03-09T14:05:00Z".
    static std::optional<DateTime> ParseDateTime(const std::string& text);
    static uint32_t SwapEndianness(uint32_t word) { return __builtin_bswap32(word); }

    void Describe(Fields& fields) override;

    void Add10S() { AddOffset(10); }
    void Add1M() { AddOffset(60); }
    void Add10M() { AddOffset(600); }
    // Ten seconds short, so that a tester can watch the hour turn.
    void Add1H() { AddOffset(3590); }
    void Add11H() { AddOffset(39590); }

    /// Asks the public server once, for `GetCurrentDateTime`. The game itself goes by `NtpDateTime`.
    Routine GetNetworkTime();
    DateTime GetCurrentDateTime() const;

private:
    void Awake() override;
    static void AddOffset(float seconds) { SetTimeOffsetDebug(TimeOffsetDebug() + seconds); }

    DateTime _currentDateTime;
};

}  // namespace tarnline
