#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct RaceSettings {
    double winIncome = 0;

    void Describe(Fields& fields) { fields("winIncome", winIncome); }
};

/// What a league's races pay, by level.
class DragRaceSettings : public UniqueAsset<DragRaceSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/DragRaceSettings";
    void Describe(Fields& fields) override;

    /// A level past the end pays as the last one does.
    double GetRaceIncome(int id) const;

    std::vector<RaceSettings> raceSettings;
};

}  // namespace tarnline
