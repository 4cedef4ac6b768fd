/*
 * Keeps the words that `Command` and `NamedValue` constants register as they are constructed, and
 * turns a line's next word into the action or reading of its parser. Commands and values have
 * separate tables, so one name may serve in both.
 */
#include "drive/Vocabulary.h"

#include <fmt/format.h>

namespace tarnline::drive {
namespace {

template <class Parser>
class Table {
public:
    static Table& Instance() {
        // Built on first use, so constants in other source files can register during static
        // initialisation, whatever order those files come in.
        static Table table;
        return table;
    }

    void Add(const std::string& name, Parser parser) {
        // `emplace` leaves the first parser in place when a name is taken.
        if (!parsers.emplace(name, std::move(parser)).second) throw std::logic_error("two words are named " + name);
    }

    auto Parse(Words& words, std::string_view what) const {
        std::vector<std::string_view> names;
        // The map is sorted, so a failure lists the names alphabetically.
        for (const auto& [name, parser] : parsers) {
            if (words.Take(name)) return parser(words);
            names.push_back(name);
        }
        words.FailExpecting(fmt::format("{} ({})", what, fmt::join(names, ", ")));
    }

private:
    std::map<std::string, Parser> parsers;
};

}  // namespace

std::string Value::ToString() const {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, static_cast<const variant&>(*this));
}

Command::Command(const std::string& name, Parser parser) {
    Table<Parser>::Instance().Add(name, std::move(parser));
}

Action Command::Parse(Words& words) {
    return Table<Parser>::Instance().Parse(words, "a command");
}

NamedValue::NamedValue(const std::string& name, Reading reading)
    : NamedValue(name, Parser([reading = std::move(reading)](Words&) { return reading; })) {}

NamedValue::NamedValue(const std::string& name, Parser parser) {
    Table<Parser>::Instance().Add(name, std::move(parser));
}

Reading NamedValue::Parse(Words& words) {
    return Table<Parser>::Instance().Parse(words, "a value");
}

}  // namespace tarnline::drive
