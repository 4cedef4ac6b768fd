/*
 * Reads remote texts strictly, as a number counts only if it fills the whole text. Unreadable
 * input gives false for a version, nothing for a group and `noExperiment` for an index.
 */
#include "game/services/config/RemoteValues.h"

#include <charconv>

#include "game/Prelude.h"

namespace tarnline {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Refuses "", "12a" and " 5", since `from_chars` skips no spaces and must stop at the very
    // end.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

/// Without the zeros at its end, so that two versions compare as lists.
std::optional<std::vector<uint64_t>> VersionParts(std::string_view text) {
    std::vector<uint64_t> parts;
    // The `<=` lets the empty part after a final dot be seen, so "1.2." is refused.
    for (size_t start = 0; start <= text.size();) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const auto part = ParseWhole<uint64_t>(text.substr(start, dot - start));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        start = dot + 1;
    }
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

bool IsVersionBelow(std::string_view version, std::string_view minimum) {
    const auto own = VersionParts(version);
    const auto least = VersionParts(minimum);
    // Compares numbers, not text: "1.9" is below "1.10", and "1.2.0" equals "1.2".
    return own && least && *own < *least;
}

std::optional<ABGroups> ParseGroup(std::string_view text) {
    const std::optional<int> number = ParseWhole<int>(text);
    // A number goes through its name, so "7" gives `GarageTuning_Def`; 4 to 6 name no group.
    return ParseEnum<ABGroups>(number ? EnumName(static_cast<ABGroups>(*number)) : text);
}

int ParseExperimentIndex(std::string_view text) {
    if (text.empty()) return 0;
    const std::optional<double> number = ParseWhole<double>(text);
    // "2.9" becomes 2. The range is checked first because converting a larger number to `int` is
    // undefined; NaN fails the check too.
    return number && std::abs(*number) <= std::numeric_limits<int>::max() ? static_cast<int>(*number) : noExperiment;
}

}  // namespace tarnline
