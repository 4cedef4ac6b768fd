#pragma once

// The words of the journey language. A file in commands/ adds one by defining a constant:
//
//     const Command honk("honk", [](Words& words) -> Action {
//         const double seconds = words.Duration();
//         return [=](Driver& driver) { ... };
//     });
//     const NamedValue gear("gear", [](Driver&) { return Car::instance->Gear(); });
//
// A line is read in full before any journey runs, so a slip in the last line does not wait for the first to finish.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "drive/Driver.h"
#include "drive/Words.h"

namespace tarnline::drive {

/// Throws a `Failure` when the game does not do as it should.
using Action = std::function<void(Driver&)>;

/// What a named value gives. Every kind of number fits.
struct Value : std::variant<bool, double, std::string> {
    Value(bool truth) : variant(truth) {}
    Value(std::string text) : variant(std::move(text)) {}
    Value(std::string_view text) : variant(std::string(text)) {}
    Value(const char* text) : variant(std::string(text)) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Value(Number number) : variant(static_cast<double>(number)) {}

    std::string ToString() const;
};

/// Looks at the running game.
using Reading = std::function<Value(Driver&)>;

/// The first word of a line.
struct Command {
    using Parser = std::function<Action(Words&)>;

    Command(const std::string& name, Parser parser);
    /// Reads a command with its arguments.
    static Action Parse(Words& words);
};

/// What `expect` and `wait until` can ask about.
struct NamedValue {
    using Parser = std::function<Reading(Words&)>;

    NamedValue(const std::string& name, Reading reading);
    /// For a value with arguments of its own.
    NamedValue(const std::string& name, Parser parser);
    static Reading Parse(Words& words);
};

}  // namespace tarnline::drive
