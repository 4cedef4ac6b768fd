/*
 * Gives the two lists of warnings their names in the asset's data.
 */
#include "game/services/developer/WarningPopUp.h"

namespace tarnline {

CONTENT_TYPE(WarningPopUp);

void WarningPopUp::Describe(Fields& fields) {
    fields("androidWarnings", androidWarnings)("iosWarnings", iosWarnings);
}

}  // namespace tarnline
