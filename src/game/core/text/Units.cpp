/*
 * Ties the table of money suffixes to its field names and checks that it has entries.
 */
#include "game/core/text/Units.h"

namespace tarnline {

CONTENT_TYPE(Units);

void Unit::Describe(Fields& fields) {
    fields("unitId", unitId)("part", part);
}

void Units::Describe(Fields& fields) {
    fields("units", units);
    fields.Check(!units.empty(), "needs at least the unit of plain numbers");
}

}  // namespace tarnline
