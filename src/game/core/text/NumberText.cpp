/*
 * Writes floating-point numbers from their shortest decimal digits. `Decimal` holds those digits
 * and the place of the point; `InPattern` rounds and pads them, while `General` leaves them
 * unrounded and turns to an exponent outside its plain range. Float and double stay apart all the
 * way down to `Decimal`, since widening a float first would bring in digits that it does not have.
 */
#include "game/core/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace tarnline {
namespace {

/// The size of a number as 0.digits times ten to the power of `point`. It never allocates.
class Decimal {
public:
    template <class Number>
    explicit Decimal(Number value) {
        std::array<char, 32> text{};
        const char* end = std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific).ptr;
        const char* at = text.data();
        for (; *at != 'e'; ++at) {
            if (*at != '.') digits[static_cast<size_t>(count++)] = *at;
        }
        // `std::from_chars` accepts a minus but no plus, so a plus is stepped over.
        std::from_chars(at + (at[1] == '+' ? 2 : 1), end, point);
        // Scientific form has one digit before the point, and 0.digits has none: 1234.5 is
        // 1.2345e+03, so `point` becomes 4.
        ++point;
    }

    /// The digit at a place, counted from the first one.
    char At(int place) const { return place >= 0 && place < count ? digits[static_cast<size_t>(place)] : '0'; }

    // Cuts after `kept` digits and carries by hand. 2.675 to two decimals keeps 267, sees the 5
    // and becomes 268. Nines are dropped, as they turn into zeros that `At` supplies anyway: 9.99
    // to one decimal loses them all, becomes a single 1 and moves the point, for 10.0.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool up = At(kept) >= '5';
        count = std::clamp(kept, 0, count);
        if (!up) return;
        while (count > 0 && At(count - 1) == '9') --count;
        if (count > 0) {
            ++digits[static_cast<size_t>(count - 1)];
        } else {
            digits[0] = '1';
            count = 1;
            ++point;
        }
    }

    std::string Write(bool negative, int minWhole, int minDecimals) const {
        // A value that was rounded away to zero loses its minus: -0.001 in "F2" is "0.00".
        std::string text = negative && At(0) != '0' ? "-" : "";
        for (int place = std::min(0, point - minWhole); place < point; ++place) text += At(place);
        int end = std::max(count, point + minDecimals);
        while (end > point + minDecimals && At(end - 1) == '0') --end;
        if (end > point) text += '.';
        for (int place = point; place < end; ++place) text += At(place);
        return text;
    }

    int point = 0;

private:
    std::array<char, 24> digits{};
    int count = 0;
};

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

template <class Number>
std::string InPattern(Number value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    if (pattern.starts_with('F')) {
        std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), minDecimals);
        maxDecimals = minDecimals;
    } else {
        const std::string_view whole = pattern.substr(0, pattern.find('.'));
        // The `min` keeps `substr` in range for a pattern without a point, such as "00".
        const std::string_view decimals = pattern.substr(std::min(pattern.size(), whole.size() + 1));
        minWhole = std::max(1, static_cast<int>(std::ranges::count(whole, '0')));
        minDecimals = static_cast<int>(std::ranges::count(decimals, '0'));
        maxDecimals = static_cast<int>(decimals.size());
    }
    Decimal decimal(value);
    decimal.RoundTo(maxDecimals);
    return decimal.Write(value < 0, minWhole, minDecimals);
}

template <class Number>
std::string General(Number value, int maxWholeDigits) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    constexpr int smallestPlainExponent = -4;
    Decimal decimal(value);
    const int exponent = decimal.point - 1;
    if (exponent >= smallestPlainExponent && exponent < maxWholeDigits) return decimal.Write(value < 0, 1, 0);
    // One digit goes before the point, and the exponent carries the rest: 1.5e20 gives "1.5E+20".
    decimal.point = 1;
    return fmt::format("{}E{:+03}", decimal.Write(value < 0, 1, 0), exponent);
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
    return InPattern(value, pattern);
}

std::string FormatPattern(float value, std::string_view pattern) {
    return InPattern(value, pattern);
}

std::string GeneralText(double value) {
    return General(value, 15);
}

std::string GeneralText(float value) {
    return General(value, 7);
}

}  // namespace tarnline
