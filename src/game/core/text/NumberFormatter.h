#pragma once

#include <string>
#include <string_view>

namespace tarnline {

struct NumberFormatter {
    /// Short money with the fixed suffixes K, M, B and T, in the pattern `digit` from 1000 on.
    static std::string GetFormattedText(double myDouble, std::string_view digit);
    /// Minutes as hours: "1.5h", and never more than "3h".
    static std::string GetFormattedTime(float myFloat);
};

}  // namespace tarnline
