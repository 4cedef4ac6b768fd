#pragma once

#include "game/services/outside/Analytics.h"

namespace tarnline {

struct AdImpression;

enum class ProgressionEvents { START, COMPLETED, FAILED };

/// The finite number that all of the text spells, with a point for decimals and perhaps commas between thousands.
std::optional<double> ParseAnalyticsNumber(std::string_view text);

/// Hands one event to each service that is to get it.
struct QuarrowAnalytics {
    /// To all three analytics services.
    static void CreateCustomEvent(std::string_view name, const EventParameters& parameters = {});
    /// To the product analytics alone.
    static void CreateCustomEvent(std::string_view eventName, const std::string& parameter);
    static void CreateProgressionEvent(std::string_view environment, std::string_view levelID,
                                       ProgressionEvents events);
    static void CreateDesignEvent(std::string_view eventName);

    /// False, and nothing is sent, when the name has no token.
    static bool CreateAdjustEvent(std::string_view eventName);

    static void CreateAdjustAdRevenueEvent(std::string sourceMediation, double revenue, std::string networkName,
                                           std::string unit, std::string placement);
    static void CreateFirebaseAdRevenueEvent(const std::string& adPlatform, const std::string& networkName,
                                             const std::string& adUnitIdentifier, const std::string& adFormat,
                                             double revenue);
    static void CreateCustomAdImpressionEvent(const AdImpression& info);
    static void CreateByteBrewTrackAdRevenueEvent(std::string_view placementType, std::string_view adLocation,
                                                  std::string_view adID, std::string_view adProvider);

    // Dropped until the cloud's services have started.
    static void CreateFirebaseEvent(std::string_view name, const TypedFields& parameters);
    static void CreateFirebaseEvent(std::string_view name);
    static void CreateFirebaseEvent(std::string_view name, std::string parameterName, float value);
    static void CreateFirebaseEvent(std::string_view name, engine::JsonMember parameter);

    static void CustomEventLogger(std::string_view name, const EventParameters& parameters);

    /// The mediation platform's name in the revenue reports.
    static constexpr const char* adPlatformName = "AppLovin";
};

}  // namespace tarnline
