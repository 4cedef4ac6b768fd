#pragma once

#include <string>
#include <string_view>

namespace tarnline {

/// A number in a pattern: "F2" for exactly two decimals, or digits such as "0", "00", "0.0" and "0.##", where a `#`
/// is dropped when it would be a trailing zero. Always with a point, and a tie rounds away from zero.
std::string FormatPattern(double value, std::string_view pattern);
/// Judges a tie by the digits that a float has: 2.675f rounds to 2.68.
std::string FormatPattern(float value, std::string_view pattern);

/// The shortest text that reads back as the same number: "1234.5", "1E+15".
std::string GeneralText(double value);
std::string GeneralText(float value);

/// "True" or "False", as logs and analytics have it.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace tarnline
