#pragma once

#include "engine/platform/DateTime.h"
#include "game/services/outside/Pending.h"

namespace tarnline {

enum class DependencyStatus { Available, Unavailable };

struct FetchResult {
    enum class Task { Completed, Canceled, Faulted };
    enum class Status { Success, Failure, Pending };
    enum class Reason { None, Throttled, Error };

    Task task = Task::Completed;
    Status status = Status::Success;
    Reason failureReason = Reason::None;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values by key that the studio can change without a new version of the game.
class RemoteConfig {
public:
    static RemoteConfig& Get();
    virtual ~RemoteConfig() = default;

    /// For all of the cloud's services. None may be used unless it gives `Available`.
    virtual Pending<DependencyStatus> CheckDependencies() = 0;
    /// Takes nothing from a cache that is older than `cacheExpiry`.
    virtual Pending<FetchResult> Fetch(TimeSpan cacheExpiry) = 0;
    /// Puts the fetched values in force, and tells whether they differ from those before.
    virtual Pending<bool> Activate() = 0;

    /// Empty for a key with no value in force.
    virtual std::string Value(std::string_view key) const = 0;
};

}  // namespace tarnline
