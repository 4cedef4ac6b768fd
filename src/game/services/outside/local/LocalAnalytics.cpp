// The three analytics services, as lines of the journal.

#include "game/services/outside/Analytics.h"
#include "game/services/outside/local/LocalService.h"

namespace tarnline {
namespace {

using namespace local;

/// The prefix keeps a parameter from taking the name of one of the line's own members.
TypedFields EventLine(std::string_view name, const TypedFields& parameters) {
    // A parameter called name with the value 3, in an event called level_up, gives name as
    // level_up and p.name as 3.
    TypedFields line{{"name", std::string(name)}};
    for (const auto& [key, value] : parameters) line.push_back({"p." + key, value});
    return line;
}

// Initialize stores whether its call worked, so one made during an analytics outage leaves
// IsInitialized and IsRemoteConfigReady false until Initialize is called again after it. The other
// calls do not look at the flag.
class LocalDesignAnalytics final : public DesignAnalytics {
    void Initialize() override { initialized = Note("Initialize"); }
    bool IsInitialized() const override { return initialized; }
    void UseAppBuildNumber() override { Note("UseAppBuildNumber"); }
    void SetCustomId(std::string_view id) override { Note("SetCustomId", {{"id", std::string(id)}}); }
    void SubscribeToImpressions() override { Note("SubscribeToImpressions"); }

    /// There is nobody to ask here, and so no consent.
    Pending<bool> RequestTrackingAuthorization() override {
        Note("RequestTrackingAuthorization");
        // The answer arrives in the next frame and is false with or without an outage.
        return AnswerLater(false);
    }

    void SetCustomDimension01(std::string_view dimension) override {
        Note("SetCustomDimension01", {{"dimension", std::string(dimension)}});
    }

    void DesignEvent(std::string_view name, const TypedFields& fields, bool mergeFields) override {
        TypedFields line = EventLine(name, fields);
        // Added only when true, and without the prefix, so it stays apart from a parameter of the
        // same name, which would be p.mergeFields.
        if (mergeFields) line.push_back({"mergeFields", true});
        Note("DesignEvent", std::move(line));
    }

    void ProgressionEvent(GAProgressionStatus status, std::string_view progression) override {
        Note("ProgressionEvent", {{"name", std::string(progression)}, {"status", NameOf(status)}});
    }

    // No values are fetched here, so being initialized is enough. RemoteValue hands back the
    // caller's fallback for every key, even before that.
    bool IsRemoteConfigReady() const override { return initialized; }
    std::string RemoteValue(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }

    // Returns false during an analytics outage, but the line is still written, marked as failed.
    // Only Initialize uses the result.
    static bool Note(std::string_view call, TypedFields details = {}) {
        return Record(Outage::Analytics, "design-analytics", call, std::move(details));
    }

    bool initialized = false;
};

// Works like the design service, under its own name in the journal. The outage is the same one, so
// all three services fail together.
class LocalProductAnalytics final : public ProductAnalytics {
    void Initialize() override { initialized = Note("Initialize"); }
    bool IsInitialized() const override { return initialized; }

    void CustomEvent(std::string_view name, const EventParameters& parameters) override {
        Note("CustomEvent", EventLine(name, AsTexts(parameters)));
    }

    void ValueEvent(std::string_view name, const engine::JsonValue& value) override {
        Note("ValueEvent", {{"name", std::string(name)}, {"value", value}});
    }

    // The stage becomes the line's name. Type and environment need no prefix, as the keys are
    // fixed here and cannot clash.
    void ProgressionEvent(ProgressionType type, std::string_view environment, std::string_view stage) override {
        Note("ProgressionEvent",
             {{"name", std::string(stage)}, {"type", NameOf(type)}, {"environment", std::string(environment)}});
    }

    void AdEvent(std::string_view placementType, std::string_view location, std::string_view adId,
                 std::string_view provider) override {
        Note("AdEvent", {{"placementType", std::string(placementType)},
                         {"location", std::string(location)},
                         {"adId", std::string(adId)},
                         {"provider", std::string(provider)}});
    }

    static bool Note(std::string_view call, TypedFields details = {}) {
        return Record(Outage::Analytics, "product-analytics", call, std::move(details));
    }

    bool initialized = false;
};

// Keeps no state, so an event needs no earlier call. The result of Record is dropped, as LogEvent
// has no way to report it.
class LocalCloudAnalytics final : public CloudAnalytics {
    void LogEvent(std::string_view name, const TypedFields& parameters) override {
        Record(Outage::Analytics, "cloud-analytics", "LogEvent", EventLine(name, parameters));
    }
};

}  // namespace

DesignAnalytics& DesignAnalytics::Get() {
    return ProvidedOr<DesignAnalytics, LocalDesignAnalytics>();
}

ProductAnalytics& ProductAnalytics::Get() {
    return ProvidedOr<ProductAnalytics, LocalProductAnalytics>();
}

CloudAnalytics& CloudAnalytics::Get() {
    return ProvidedOr<CloudAnalytics, LocalCloudAnalytics>();
}

}  // namespace tarnline
