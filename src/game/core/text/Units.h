#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct Unit {
    int unitId = 0;
    /// Written after the number.
    std::string part;

    void Describe(Fields& fields);
};

/// The suffixes of money. Entry i is for values from 1000^i on, so the first is empty.
class Units : public UniqueAsset<Units> {
public:
    static constexpr std::string_view resourcePath = "MoneyUnits";
    void Describe(Fields& fields) override;

    std::vector<Unit> units;
};

}  // namespace tarnline
