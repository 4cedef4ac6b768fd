#pragma once

#include <set>

#include "engine/scene/Service.h"

namespace tarnline {

/// A way in which a local service can be told to fail.
enum class Outage {
    /// The advert network never becomes ready.
    AdvertStart,
    /// No advert is to be had.
    AdvertLoad,
    AdvertDisplay,
    Billboard,
    Analytics,
    Attribution,
    Social,
    Push,
    /// The cloud's dependencies are missing.
    Cloud,
    RemoteConfig,
    RemoteConfigThrottled,
    RemoteConfigPending,
    Review,
    Reminders
};

/// Which services are failing. Only tests and driven runs make one fail.
class Outages {
public:
    static bool Has(Outage outage) { return engine::Service<Outages>().current.contains(outage); }

    void Begin(Outage outage) { current.insert(outage); }
    void End(Outage outage) { current.erase(outage); }

private:
    std::set<Outage> current;
};

}  // namespace tarnline
