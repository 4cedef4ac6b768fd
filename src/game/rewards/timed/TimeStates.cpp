/*
 * Spells out time spans and checks that a stored record holds real dates.
 */
#include "game/rewards/timed/TimeStates.h"

namespace tarnline {

std::string ZTTimeSpan::ToString() const {
    std::string text;
    for (const auto& [count, unit] : {std::pair{Days, 'd'}, {Hours, 'h'}, {Minutes, 'm'}, {Seconds, 's'}}) {
        if (count != 0) text += std::to_string(count) + unit;
    }
    return text;
}

void TimeStates::Validate() const {
    for (const ZTTimeState& state : TimeData) {
        // GetClaimTime unwraps this same optional and would throw on a date such as 30 February.
        if (!state.ClaimTime.Get())
            throw std::runtime_error("the claim time of \"" + state.key.value_or("") + "\" is no date");
    }
}

}  // namespace tarnline
