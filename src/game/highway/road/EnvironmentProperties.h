#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/highway/EnvironmentType.h"

namespace tarnline::highway {

/// The piece ids of a road set such as "0-2-1", in order; a part that is no integer is skipped.
std::vector<int> ParseRoadSet(std::string_view roadSet);

/// The road sets of one look.
struct EnvironmentMap {
    void Describe(Fields& fields);

    EnvironmentType environmentType = EnvironmentType::DESERT;
    /// Each names road pieces by id, joined by "-".
    std::vector<std::string> environmentOrder;
};

/// The road sets of every look.
class EnvironmentProperties : public UniqueAsset<EnvironmentProperties> {
public:
    static constexpr std::string_view resourcePath = "Properties/EnvironmentProperties";
    void Describe(Fields& fields) override;

    /// The first map of that look, or none.
    const EnvironmentMap* Find(EnvironmentType type) const;

    std::vector<EnvironmentMap> environments;
};

}  // namespace tarnline::highway
