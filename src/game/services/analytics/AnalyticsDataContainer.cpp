/*
 * Holds the latest text for each published parameter and copies out the ones an event asks for.
 * `Init` subscribes to the two static events; single and multiple changes both end in
 * `ChangeValue`, which overwrites a key's entry or adds one.
 */
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {

CONTENT_TYPE(AnalyticsDataContainer);

void AnalyticsDataContainer::Init() {
    Log::Info("init data container");
    // More than one component calls `Init` when it wakes; the flag keeps the handlers from being
    // added twice.
    if (std::exchange(listening, true)) return;
    OnValueChange.Add(this, &AnalyticsDataContainer::ChangeValue);
    OnMultipleValueChanged.Add(this, &AnalyticsDataContainer::ChangeMultipleValues);
}

EventParameters AnalyticsDataContainer::GetParameters(std::span<const DataTypes> keys) const {
    EventParameters parameters;
    for (const DataTypes key : keys) {
        const std::string_view name = EnumName(key);
        if (std::ranges::find(parameters, name, &EventParameter::name) != parameters.end()) continue;
        // A key without an entry still yields a parameter, with no value.
        const auto entry = std::ranges::find(container, key, &AnalyticData::key);
        parameters.push_back(
            {std::string(name), entry == container.end() ? std::nullopt : std::optional(entry->value)});
    }
    return parameters;
}

// Stores a copy, since publishers pass views of temporary strings.
void AnalyticsDataContainer::ChangeValue(DataTypes type, std::string_view value) {
    const auto entry = std::ranges::find(container, type, &AnalyticData::key);
    if (entry == container.end()) {
        container.push_back({type, std::string(value)});
    } else {
        entry->value = value;
    }
}

void AnalyticsDataContainer::ChangeMultipleValues(Values values) {
    for (const auto& [type, value] : values) ChangeValue(type, value);
}

}  // namespace tarnline
