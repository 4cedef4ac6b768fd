/*
 * Describes the install attribution service as the game sees it: a configuration to start it with,
 * calls that report events and advert revenue, and answers that come back later. The advertising
 * id arrives through a Pending, while attribution and session results arrive as events, so
 * listeners should be added before Start if they are to miss nothing.
 */
#pragma once

#include <cstdint>

#include "game/services/outside/Pending.h"

namespace tarnline {

enum class AdjustEnvironment { Sandbox, Production };
// Numbered from 1, so Info is 3 and Suppress is 7.
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustUrlStrategy { Default, DataResidencyEU, DataResidencyTK, DataResidencyUS, India, China };

struct AttributionConfig {
    std::string appToken;
    // A configuration that leaves this unset reports to the sandbox, so a release has to choose
    // Production itself.
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool allowLogSuppression = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::string defaultTracker;
    AdjustUrlStrategy urlStrategy = AdjustUrlStrategy::Default;
    // The app's secret.
    int64_t secretId = 0;
    // These four numbers belong to the app's secret together with secretId, so keep them out of
    // logs too.
    int64_t info1 = 0;
    int64_t info2 = 0;
    int64_t info3 = 0;
    int64_t info4 = 0;
    /// Seconds.
    double startDelay = 0;
    bool needsCost = false;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool coppaCompliant = false;
    bool playStoreKidsApp = false;
    bool linkMe = false;
    bool skAdNetworkHandling = true;
};

/// Where an install came from.
struct AttributionData {
    std::string adId;
    std::string campaign;
    std::string creative;
    std::string network;
    std::string adGroup;
    std::string installReferrer;
    std::string trackerName;
    // Empty means that no cost is known, which is not the same as a cost of 0.
    std::optional<double> costAmount;
};

struct AdRevenueRecord {
    std::string source;
    // An amount in `currency`, so the two must be set together.
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// Tells which campaign brought a player, and what that player went on to do.
class Attribution {
public:
    static Attribution& Get();
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void AddSessionCallbackParameter(std::string_view name, std::string_view value) = 0;
    // Takes the token that the service has assigned to the event, not a readable name.
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    /// It may never come.
    virtual Pending<std::string> GetAdvertisingId() = 0;

    // The data may be empty, so a listener must test it before reading a field.
    Event<const std::optional<AttributionData>&> OnAttributionChanged;
    /// Whether the session was counted, and the service's message.
    Event<bool, const std::string&> OnSession;
};

}  // namespace tarnline
