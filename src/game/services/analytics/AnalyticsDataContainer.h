#pragma once

#include "game/Prelude.h"
#include "game/services/analytics/DataTypes.h"
#include "game/services/analytics/EventParameters.h"

namespace tarnline {

struct AnalyticData {
    void Describe(Fields& fields) { fields("key", key)("value", value); }

    DataTypes key = DataTypes::None;
    std::string value;
};

/// The current value of each analytics parameter. Whoever knows a value publishes it, and an event picks those that it
/// needs when it is sent. What is published before `Init` is lost.
class AnalyticsDataContainer : public UniqueAsset<AnalyticsDataContainer> {
public:
    static constexpr std::string_view resourcePath = "DataContainer";
    using Values = std::initializer_list<std::pair<DataTypes, std::string_view>>;

    static inline Event<DataTypes, std::string_view> OnValueChange;
    static inline Event<Values> OnMultipleValueChanged;
    static void ValueChanged(DataTypes type, std::string_view value) { OnValueChange(type, value); }
    static void MultipleValueChanged(Values values) { OnMultipleValueChanged(values); }

    void Describe(Fields& fields) override { fields("container", container); }
    /// Starts listening, unless it does already.
    void Init();

    /// A key that is listed twice keeps its first place.
    EventParameters GetParameters(std::span<const DataTypes> keys) const;
    EventParameters GetParameter(DataTypes key) const { return GetParameters({&key, 1}); }

private:
    void ChangeValue(DataTypes type, std::string_view value);
    void ChangeMultipleValues(Values values);

    std::vector<AnalyticData> container;
    bool listening = false;
};

}  // namespace tarnline
