#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnline::drive {

/// A journey is malformed. The message gives the file, the line and what was expected.
class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The number that the whole of `text` spells, if it spells one.
std::optional<double> ParseNumber(std::string_view text);

/// One line of a journey, read from left to right. Asking for what is not there throws a `JourneyError`.
class Words {
public:
    /// `where` is "file:line".
    Words(std::string_view line, std::string where);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }

    /// Takes the next word if it is this one, and not in quotes.
    bool Take(std::string_view word);
    void Require(std::string_view word);
    /// Any word, or a text in quotes. `what` says what it should be, such as "a control's name".
    std::string Text(std::string_view what);
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number(std::string_view what);
    /// In seconds: "1.5", "1.5s", "20m", "3h" or "2d".
    double Duration();
    void RequireEnd() const;

    /// The next word as `parse` reads it, which gives an empty optional for a word that it does not accept.
    template <class Parse>
    auto As(std::string_view what, Parse parse) {
        if (AtEnd()) FailExpecting(what);
        auto value = parse(words[next].text);
        if (!value) FailExpecting(what);
        ++next;
        return *std::move(value);
    }

    [[noreturn]] void FailExpecting(std::string_view what) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::string TakeQuoted(std::string_view& line) const;

    std::string where;
    std::vector<Word> words;
    size_t next = 0;
};

}  // namespace tarnline::drive
