/*
 * Splits one line of a journey into words up front, then hands them out in order through the
 * cursor `next`. The constructor does all the splitting, so an unclosed quote fails before any
 * word is asked for. `Take` moves the cursor on a match, while `Text`, `Number` and `Duration` go
 * through `As`, which moves it only once the parse has succeeded. A failure can therefore still
 * name the word it stopped at, and it ends in `Fail`, which puts `where` in front and throws.
 */
#include "drive/Words.h"

#include <charconv>

#include <fmt/format.h>

namespace tarnline::drive {
namespace {

constexpr std::string_view space = " \t\r";

// At most one unit letter is taken off: "20m" gives 20 * 60 = 1200, and a bare "1.5" stays in
// seconds. "1h30m" is refused, since "1h30" is left and is no number.
std::optional<double> ParseDuration(std::string_view text) {
    constexpr std::pair<char, double> units[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    double unitSeconds = 1;
    for (const auto& [letter, seconds] : units) {
        if (!text.ends_with(letter)) continue;
        unitSeconds = seconds;
        text.remove_suffix(1);
        break;
    }
    const std::optional<double> count = ParseNumber(text);
    if (!count || *count < 0) return std::nullopt;
    return *count * unitSeconds;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12x", where only a part was read, and the finite check refuses "inf"
    // and "nan", which `from_chars` accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Words::Words(std::string_view line, std::string where) : where(std::move(where)) {
    while (true) {
        // With only blanks left the search gives `npos`, so the cut is limited to the line's size.
        line.remove_prefix(std::min(line.find_first_not_of(space), line.size()));
        // A `#` starts a comment only where a word would start: `a#b` is one word.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"' || line.front() == '\'') {
            words.push_back({TakeQuoted(line), true});
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(space)))});
            line.remove_prefix(words.back().text.size());
        }
    }
}

std::string Words::TakeQuoted(std::string_view& line) const {
    // The closing mark must be the same character as the opening one, so 'say "go"' keeps its
    // inner quotes. There is no escape.
    const size_t closing = line.find(line.front(), 1);
    if (closing == std::string_view::npos) Fail("expected a closing quote");
    std::string text(line.substr(1, closing - 1));
    line.remove_prefix(closing + 1);
    return text;
}

bool Words::Take(std::string_view word) {
    // A quoted word never matches, so a text may be spelled like a keyword. On false the cursor
    // stays put, and the caller can try another word.
    if (AtEnd() || words[next].quoted || words[next].text != word) return false;
    ++next;
    return true;
}

void Words::Require(std::string_view word) {
    if (!Take(word)) FailExpecting(fmt::format("\"{}\"", word));
}

std::string Words::Text(std::string_view what) {
    return As(what, [](const std::string& text) { return std::optional(text); });
}

std::string Words::OneOf(std::initializer_list<std::string_view> choices) {
    for (const std::string_view choice : choices) {
        if (Take(choice)) return std::string(choice);
    }
    FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
}

double Words::Number(std::string_view what) {
    return As(what, ParseNumber);
}

double Words::Duration() {
    return As("a duration, such as 1.5, 20m, 3h or 2d", ParseDuration);
}

void Words::RequireEnd() const {
    if (!AtEnd()) FailExpecting("the end of the line");
}

void Words::FailExpecting(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, AtEnd() ? "the end of the line" : '"' + words[next].text + '"'));
}

void Words::Fail(std::string_view problem) const {
    throw JourneyError(fmt::format("{}: {}", where, problem));
}

}  // namespace tarnline::drive
