/*
 * Turns doubles into short texts with a unit suffix, and into storable text and back. The
 * formatters print values below 1 unscaled, zero and negatives included; for the rest Scale finds
 * the power of 1000 and Suffix names it. ParseDouble reports failure, which StringToDouble turns
 * into 0.
 */
#include "game/core/text/CalcUtils.h"

#include <charconv>

#include "game/core/text/NumberText.h"
#include "game/core/text/Units.h"

namespace tarnline {
namespace {

constexpr int charA = 'a';
constexpr int letterCount = 26;
/// Counters show this suffix for every value past the list.
constexpr int counterOverflowIndex = 16;

struct Scaled {
    /// The power of 1000.
    int index = 0;
    /// What is left of the value, cut to two decimals.
    double shown = 0;
};

// Needs a finite value, as infinity would never leave the loop. 1234567 gets index 2, and its
// 123.4567 hundredths are cut to 123, giving 1.23.
Scaled Scale(double value) {
    int index = 0;
    while (value >= std::pow(1000.0, index + 1)) ++index;
    // The nudge keeps a value such as 2.3e27, which no double holds exactly, from being cut to 2.29.
    constexpr long double nudge = 1 + 1e-15L;
    const long double hundredths = static_cast<long double>(value) * 100 / std::pow(1000.0, index) * nudge;
    return {index, static_cast<double>(std::floor(hundredths)) / 100};
}

int UnitCount() {
    return static_cast<int>(Units::Instance()->units.size());
}

std::string Suffix(int index) {
    // The first index past the list gives aa, the 26th az and the 27th ba. A finite double reaches
    // index 102 at most, so the first letter stays within the alphabet.
    const int past = index - UnitCount();
    if (past < 0) return Units::Instance()->units[static_cast<size_t>(index)].part;
    return {static_cast<char>(charA + past / letterCount), static_cast<char>(charA + past % letterCount)};
}

}  // namespace

std::string CalcUtils::FormatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (value < 1) return FormatPattern(value, "0.#");
    const auto [index, shown] = Scale(value);
    return FormatPattern(shown, index == 0 ? "0" : "0.##") + Suffix(index);
}

std::string CalcUtils::FormatNumberMoney(double value, double max) {
    // The decimals follow max, not the value: 2500 scales to 2.5 and allows one, 12500 scales to
    // 12.5 and allows none.
    const double shownMax = std::isfinite(max) ? Scale(max).shown : 0;
    return FormatNumberMoney(value, shownMax < 10 ? "0.#" : "0");
}

std::string CalcUtils::FormatNumberMoney(double value, std::string_view format) {
    if (!std::isfinite(value)) return "0";
    if (value < 1) return FormatPattern(value, "0");
    const auto [index, shown] = Scale(value);
    return FormatPattern(shown, index == 0 ? "0" : format) + Suffix(index < UnitCount() ? index : counterOverflowIndex);
}

std::string CalcUtils::DoubleToString(double value) {
    return GeneralText(value);
}

double CalcUtils::StringToDouble(std::string_view doubleString) {
    return ParseDouble(doubleString).value_or(0);
}

std::optional<double> CalcUtils::ParseDouble(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search gives npos, which min turns into the full length; on the next line
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The end test rejects text such as 12abc, and the finite test is needed because from_chars
    // accepts inf and nan.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tarnline
