/*
 * Reads the race income table, which must have at least one row.
 */
#include "game/race/flow/DragRaceSettings.h"

namespace tarnline {

CONTENT_TYPE(DragRaceSettings);

void DragRaceSettings::Describe(Fields& fields) {
    fields("raceSettings", raceSettings);
    fields.Check(!raceSettings.empty(), "needs at least one row");
}

double DragRaceSettings::GetRaceIncome(int id) const {
    // With three rows, -1 reads row 0 and 7 reads row 2.
    return raceSettings[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(raceSettings.size()) - 1))].winIncome;
}

}  // namespace tarnline
