#pragma once

// The game reports to three analytics services, each with a vocabulary of its own.

#include "engine/storage/Json.h"
#include "game/services/analytics/EventParameters.h"
#include "game/services/outside/Pending.h"

namespace tarnline {

/// Named texts and numbers, in order.
using TypedFields = engine::JsonObject;

/// A parameter without a value becomes null.
inline TypedFields AsTexts(const EventParameters& parameters) {
    TypedFields fields;
    for (const auto& [name, value] : parameters) fields.push_back({name, value ? *value : engine::JsonValue()});
    return fields;
}

enum class GAProgressionStatus { Undefined, Start, Complete, Fail };
enum class ProgressionType { Started, Completed, Failed };

/// The funnel: design events and level progress.
class DesignAnalytics {
public:
    static DesignAnalytics& Get();
    virtual ~DesignAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether the player allows tracking.
    virtual Pending<bool> RequestTrackingAuthorization() = 0;
    virtual void UseAppBuildNumber() = 0;
    virtual void SetCustomId(std::string_view id) = 0;
    virtual void SetCustomDimension01(std::string_view dimension) = 0;
    virtual void SubscribeToImpressions() = 0;

    virtual void DesignEvent(std::string_view name, const TypedFields& fields = {}, bool mergeFields = false) = 0;
    virtual void ProgressionEvent(GAProgressionStatus status, std::string_view progression) = 0;

    /// This service has a remote configuration of its own.
    virtual bool IsRemoteConfigReady() const = 0;
    virtual std::string RemoteValue(std::string_view key, std::string_view fallback) const = 0;
};

/// Custom events, with their parameters as text.
class ProductAnalytics {
public:
    static ProductAnalytics& Get();
    virtual ~ProductAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CustomEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void ValueEvent(std::string_view name, const engine::JsonValue& value) = 0;
    virtual void ProgressionEvent(ProgressionType type, std::string_view environment, std::string_view stage) = 0;
    virtual void AdEvent(std::string_view placementType, std::string_view location, std::string_view adId,
                         std::string_view provider) = 0;
};

/// The analytics of the cloud that also holds the remote configuration.
class CloudAnalytics {
public:
    static CloudAnalytics& Get();
    virtual ~CloudAnalytics() = default;

    virtual void LogEvent(std::string_view name, const TypedFields& parameters) = 0;
};

}  // namespace tarnline
