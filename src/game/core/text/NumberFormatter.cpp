/*
 * Shortens numbers for labels: the value is scaled to its unit here and `FormatPattern` writes the
 * digits.
 */
#include "game/core/text/NumberFormatter.h"

#include <utility>

#include "game/core/text/NumberText.h"

namespace tarnline {

std::string NumberFormatter::GetFormattedText(double myDouble, std::string_view digit) {
    constexpr std::pair<double, char> units[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [size, suffix] : units) {
        // Units run from large to small, so the first that fits wins: 2500000 with "F2" gives
        // "2.50M".
        if (myDouble >= size) return FormatPattern(myDouble / size, digit) + suffix;
    }
    return FormatPattern(myDouble, "F0");
}

std::string NumberFormatter::GetFormattedTime(float myFloat) {
    constexpr float maxHours = 3;
    const float hours = myFloat / 60;
    return (hours >= maxHours ? FormatPattern(maxHours, "F0") : FormatPattern(hours, "F1")) + 'h';
}

}  // namespace tarnline
