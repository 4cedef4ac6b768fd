/*
 * Passes events on to the product, design, cloud and attribution services, giving each the form it
 * takes. A custom event goes to the first three and to the log; names, progression and revenue
 * have narrower routes of their own. Cloud events all end in a check that Firebase is up, and are
 * dropped, not queued, while it is not. Values arrive as texts, and only the design service gets
 * them turned into numbers where they can be read as such.
 */
#include "game/services/analytics/QuarrowAnalytics.h"

#include <charconv>

#include "engine/platform/Device.h"
#include "game/core/text/NumberText.h"
#include "game/services/analytics/AdjustTokens.h"
#include "game/services/config/FirebaseController.h"
#include "game/services/outside/Attribution.h"
#include "game/services/outside/Mediation.h"

namespace tarnline {
namespace {

constexpr const char* revenueCurrency = "USD";

// Tests the handle first, since events may be sent before the controller exists.
bool IsCloudUp() {
    return FirebaseController::Instance && FirebaseController::Instance->isFirebaseInitialized;
}

// Gives "1,250" as the number 1250 and leaves "bronze" as text. A number such as 1e39, above the
// single precision limit of about 3.4e38, also stays text. A parameter without a value is parsed
// as "", which is no number, so its field stays as `AsTexts` made it. The loop relies on `AsTexts`
// returning one field per parameter in the same order.
TypedFields WithNumbers(const EventParameters& parameters) {
    TypedFields fields = AsTexts(parameters);
    for (size_t i = 0; i < fields.size(); ++i) {
        // The service keeps single precision, and a rich player's coins go beyond that.
        const std::optional<double> number = ParseAnalyticsNumber(parameters[i].value.value_or(""));
        if (number && std::abs(*number) <= std::numeric_limits<float>::max()) fields[i].value = *number;
    }
    return fields;
}

TypedFields RevenueParameters(const std::string& platform, const std::string& source, const std::string& unit,
                              const std::string& format, double revenue) {
    return {{"ad_platform", platform}, {"ad_source", source}, {"ad_unit_name", unit},
            {"ad_format", format},     {"value", revenue},    {"currency", revenueCurrency}};
}

TypedFields ImpressionFields(const AdImpression& info) {
    return {{"AdUnitIdentifier", info.AdUnitIdentifier},
            {"AdFormat", info.AdFormat},
            {"NetworkName", info.NetworkName},
            {"NetworkPlacement", info.NetworkPlacement},
            {"CreativeIdentifier", info.CreativeIdentifier},
            {"Placement", info.Placement},
            {"Revenue", info.Revenue},
            {"RevenuePrecision", info.RevenuePrecision},
            {"DspName", info.DspName},
            {"WaterfallInfo_Name", info.WaterfallInfo.Name},
            {"WaterfallInfo_TestName", info.WaterfallInfo.TestName},
            // The dashboards know this key with its blank.
            {"WaterfallInfo_LatencyMillis ", info.WaterfallInfo.LatencyMillis},
            {"DeviceID", Device::Info().uniqueId}};
}

}  // namespace

// Reads a whole text as a number, with commas allowed as separators before the point. "1,234.5"
// gives 1234.5, while "1.234,5" is refused because the comma after the point stays. The commas'
// spacing is not checked, so "1,2" gives 12.
std::optional<double> ParseAnalyticsNumber(std::string_view text) {
    if (text.starts_with(',')) return std::nullopt;
    std::string digits(text);
    // Without a point, `find` returns `npos`, and `min` turns that into the end of the text.
    const auto wholeEnd = digits.begin() + static_cast<ptrdiff_t>(std::min(digits.find('.'), digits.size()));
    // Erases only up to `wholeEnd`, so the point and the fraction move up behind the whole part.
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);

    double number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // `from_chars` stops at the first character it cannot use, so `end` must be checked to refuse
    // "12abc". It also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The cloud service gets the same values as texts that the design service gets as numbers where
// possible.
void QuarrowAnalytics::CreateCustomEvent(std::string_view name, const EventParameters& parameters) {
    ProductAnalytics::Get().CustomEvent(name, parameters);
    CreateFirebaseEvent(name, AsTexts(parameters));
    DesignAnalytics::Get().DesignEvent(name, WithNumbers(parameters));
    CustomEventLogger(name, parameters);
}

// Unlike the overload with a parameter list, this one reaches the product service alone.
void QuarrowAnalytics::CreateCustomEvent(std::string_view eventName, const std::string& parameter) {
    ProductAnalytics::Get().ValueEvent(eventName, parameter);
}

void QuarrowAnalytics::CreateProgressionEvent(std::string_view environment, std::string_view levelID,
                                              ProgressionEvents events) {
    // Each service has its own enumeration, so one switch picks both values and the pair cannot
    // drift apart. Only the product service is given `environment`.
    const auto [status, type] = [events]() -> std::pair<GAProgressionStatus, ProgressionType> {
        switch (events) {
            case ProgressionEvents::START: return {GAProgressionStatus::Start, ProgressionType::Started};
            case ProgressionEvents::COMPLETED: return {GAProgressionStatus::Complete, ProgressionType::Completed};
            case ProgressionEvents::FAILED: return {GAProgressionStatus::Fail, ProgressionType::Failed};
        }
        return {GAProgressionStatus::Undefined, ProgressionType::Completed};
    }();
    DesignAnalytics::Get().ProgressionEvent(status, levelID);
    ProductAnalytics::Get().ProgressionEvent(type, environment, levelID);
}

void QuarrowAnalytics::CreateDesignEvent(std::string_view eventName) {
    DesignAnalytics::Get().DesignEvent(eventName);
}

// False means that the name has no usable token and nothing was sent; `ReadyToSend` logs that.
bool QuarrowAnalytics::CreateAdjustEvent(std::string_view eventName) {
    std::string token;
    if (!AdjustTokens::Instance()->TryGetValue(eventName, token)) return false;
    Attribution::Get().TrackEvent(token);
    return true;
}

// The currency is fixed, so `revenue` must already be in US dollars.
void QuarrowAnalytics::CreateAdjustAdRevenueEvent(std::string sourceMediation, double revenue, std::string networkName,
                                                  std::string unit, std::string placement) {
    Attribution::Get().TrackAdRevenue({std::move(sourceMediation), revenue, revenueCurrency, std::move(networkName),
                                       std::move(unit), std::move(placement)});
}

void QuarrowAnalytics::CreateFirebaseAdRevenueEvent(const std::string& adPlatform, const std::string& networkName,
                                                    const std::string& adUnitIdentifier, const std::string& adFormat,
                                                    double revenue) {
    // An exact match that renames one network; other names pass unchanged.
    // `CreateFirebaseAdRevenueEvent` alone does this, so "adImpressionCustom" carries the name as
    // it came.
    const std::string source = networkName == "Google AdMob" ? "admob" : networkName;
    CreateFirebaseEvent("ad_impression", RevenueParameters(adPlatform, source, adUnitIdentifier, adFormat, revenue));
}

// The product service and the log get all 13 fields as texts, and the design service gets them
// typed. The cloud service gets only the six revenue fields, under a name different from the
// "ad_impression" above.
void QuarrowAnalytics::CreateCustomAdImpressionEvent(const AdImpression& info) {
    const TypedFields fields = ImpressionFields(info);
    EventParameters texts;
    for (const auto& [name, value] : fields) {
        // Null unless the field holds a `double`; those go through `GeneralText`, the rest through
        // `PlainText`.
        const double* real = std::get_if<double>(&value);
        texts.push_back({name, real ? GeneralText(*real) : engine::PlainText(value)});
    }
    ProductAnalytics::Get().CustomEvent("adImpression", texts);
    DesignAnalytics::Get().DesignEvent("adImpression", fields, true);
    CreateFirebaseEvent("adImpressionCustom", RevenueParameters(adPlatformName, info.NetworkName, info.AdUnitIdentifier,
                                                                info.AdFormat, info.Revenue));
    CustomEventLogger("adImpression", texts);
}

void QuarrowAnalytics::CreateByteBrewTrackAdRevenueEvent(std::string_view placementType, std::string_view adLocation,
                                                         std::string_view adID, std::string_view adProvider) {
    ProductAnalytics::Get().AdEvent(placementType, adLocation, adID, adProvider);
}

void QuarrowAnalytics::CreateFirebaseEvent(std::string_view name, const TypedFields& parameters) {
    if (IsCloudUp()) CloudAnalytics::Get().LogEvent(name, parameters);
}

// For an event without parameters. It checks the cloud itself, so the line is logged only when the
// event was handed over.
void QuarrowAnalytics::CreateFirebaseEvent(std::string_view name) {
    if (!IsCloudUp()) return;
    CloudAnalytics::Get().LogEvent(name, {});
    Log::Info(fmt::format("[Firebase] Firebase event is created!{}", name));
}

void QuarrowAnalytics::CreateFirebaseEvent(std::string_view name, std::string parameterName, float value) {
    // Widening keeps the float's own rounding: 0.1f arrives as about 0.100000001.
    CreateFirebaseEvent(name, engine::JsonMember{std::move(parameterName), double{value}});
}

void QuarrowAnalytics::CreateFirebaseEvent(std::string_view name, engine::JsonMember parameter) {
    // Naming `TypedFields` selects the overload that checks the cloud and sends.
    CreateFirebaseEvent(name, TypedFields{std::move(parameter)});
}

// A missing value is printed like an empty one, so the log does not tell them apart.
void QuarrowAnalytics::CustomEventLogger(std::string_view name, const EventParameters& parameters) {
    std::string line = fmt::format("[CustomEvent] {}: ", name);
    for (const auto& [key, value] : parameters) line += fmt::format("[{}, {}] | | ", key, value.value_or(""));
    Log::Info(std::move(line));
}

}  // namespace tarnline
