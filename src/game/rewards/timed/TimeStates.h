#pragma once

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"

namespace tarnline {

/// A length of time, as content spells it.
struct ZTTimeSpan {
    ZTTimeSpan() = default;
    ZTTimeSpan(int days, int hours, int minutes, int seconds)
        : Days(days), Hours(hours), Minutes(minutes), Seconds(seconds) {}
    explicit ZTTimeSpan(TimeSpan span) : ZTTimeSpan(span.Days(), span.Hours(), span.Minutes(), span.Seconds()) {}

    void Describe(auto& fields) { fields("Days", Days)("Hours", Hours)("Minutes", Minutes)("Seconds", Seconds); }

    TimeSpan Get() const { return {Days, Hours, Minutes, Seconds}; }
    void Set(TimeSpan span) { *this = ZTTimeSpan(span); }
    /// "1d2h30m"
    std::string ToString() const;

    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

/// A moment, as it is stored.
struct ZTDateTime {
    ZTDateTime() = default;
    ZTDateTime(int year, int month, int day, int hour, int minute, int second)
        : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}
    explicit ZTDateTime(DateTime time)
        : ZTDateTime(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()) {}

    void Describe(auto& fields) {
        fields("Year", Year)("Month", Month)("Day", Day)("Hour", Hour)("Minute", Minute)("Second", Second);
    }

    /// Nothing for parts that no calendar has.
    std::optional<DateTime> Get() const { return DateTime::FromParts(Year, Month, Day, Hour, Minute, Second); }

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// The last claim of one item.
struct ZTTimeState {
    ZTTimeState() = default;
    ZTTimeState(std::string key, DateTime claimTime) : key(std::move(key)), ClaimTime(claimTime), initialized(1) {}

    void Describe(auto& fields) { fields("key", key)("ClaimTime", ClaimTime)("initialized", initialized); }

    DateTime GetClaimTime() const { return ClaimTime.Get().value(); }
    std::string ToString() const { return key.value_or("") + " > " + GetClaimTime().ToString(); }

    /// A record stored without it has none, and is stored again without it.
    std::optional<std::string> key;
    ZTDateTime ClaimTime;
    int initialized = 0;
};

/// The stored record of all renewable items.
struct TimeStates {
    void Describe(auto& fields) { fields("TimeData", TimeData); }
    void Validate() const;

    std::vector<ZTTimeState> TimeData;
};

}  // namespace tarnline
