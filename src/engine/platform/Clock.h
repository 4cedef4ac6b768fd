#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Service.h"

namespace engine {

/// The device's clock, which the player can set. For the seconds since the game started, see `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    static DateTime UtcNow() { return Service<Clock>().Utc(); }
    /// What the device's own clock shows.
    static DateTime LocalNow() { return UtcNow() + Service<Clock>().LocalOffset(); }

    virtual DateTime Utc() const = 0;
    /// Local time less UTC.
    virtual TimeSpan LocalOffset() const = 0;
    /// Since the device started. It counts the time asleep, and nobody can set it.
    virtual TimeSpan Uptime() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Utc() const override;
    TimeSpan LocalOffset() const override;
    TimeSpan Uptime() const override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    DateTime Utc() const override { return utc; }
    TimeSpan LocalOffset() const override { return localOffset; }
    TimeSpan Uptime() const override { return uptime; }

    /// Time passes. Writing `utc` is the player setting the clock.
    void Advance(TimeSpan span) {
        utc = utc + span;
        uptime = uptime + span;
    }

    DateTime utc{2025, 6, 10, 12};
    TimeSpan localOffset;

private:
    TimeSpan uptime;
};

}  // namespace engine
