/*
 * Parses a condition once into readings, then evaluates them against the driver whenever it is
 * asked. The words are consumed by the member initialisers, which run in the order in which the
 * class declares the members, so that order is the grammar. An operand exists exactly when a
 * relation was given, and its presence decides between comparing and testing for truth.
 */
#include "drive/Condition.h"

#include <fmt/format.h>

namespace tarnline::drive {
namespace {

Reading ParseOperand(Words& words) {
    const bool quoted = words.NextIsQuoted();
    const std::string word = words.Text("a number, a text or a $name to compare with");
    // Quotes make a text of "$name" that would otherwise be looked up.
    if (quoted || !word.starts_with('$')) return [word](Driver&) { return word; };

    // Looked up at each evaluation and not while parsing, so the name may be remembered after the
    // condition is read.
    return [name = word.substr(1)](Driver& driver) {
        const auto found = driver.remembered.find(name);
        if (found == driver.remembered.end()) throw Failure(fmt::format("nothing was remembered as \"{}\"", name));
        return found->second;
    };
}

}  // namespace

Condition::Condition(Words& words)
    : negated(words.Take("not")), subject(NamedValue::Parse(words)), relation(ParseRelation(words)) {
    if (relation != Relation::IsTrue) operand = ParseOperand(words);
}

Condition::Relation Condition::ParseRelation(Words& words) {
    using enum Relation;
    constexpr std::pair<std::string_view, Relation> relations[] = {
        {"is", Equal},  {"==", Equal},  {"!=", Unequal}, {"<", Less},
        {"<=", AtMost}, {">", Greater}, {">=", AtLeast}, {"contains", Contains}};
    for (const auto& [word, relation] : relations) {
        if (words.Take(word)) return relation;
    }
    return IsTrue;
}

bool Condition::Holds(Driver& driver) const {
    const Value value = subject(driver);
    // Comparing with the flag turns the result round: when the relation is true and "not" was
    // given, true != true is false.
    if (operand) return Relates(value, operand(driver)) != negated;

    const bool* truth = std::get_if<bool>(&value);
    if (!truth)
        throw Failure(fmt::format("\"{}\" is neither true nor false: compare it with something", value.ToString()));
    return *truth != negated;
}

bool Condition::Relates(const Value& left, const Value& right) const {
    const std::string leftText = left.ToString();
    const std::string rightText = right.ToString();
    const std::optional<double> a = ParseNumber(leftText);
    const std::optional<double> b = ParseNumber(rightText);
    // Only if both sides are numbers are they compared as such: 10 is then greater than 9, though
    // as text it would sort before it.
    const bool numeric = a && b;
    const bool equal = numeric ? *a == *b : leftText == rightText;

    using enum Relation;
    if (relation == Contains) return leftText.find(rightText) != std::string::npos;
    if (relation == Equal || relation == Unequal) return equal == (relation == Equal);
    // Texts have no order here, so "abc < 5" is false and "not abc < 5" is true.
    if (!numeric) return false;
    if (equal) return relation == AtMost || relation == AtLeast;
    // The two differ by now: for 2 and 3 the left side is true, which suits Less and AtMost and
    // fails Greater and AtLeast.
    return (*a < *b) == (relation == Less || relation == AtMost);
}

// Reads the values afresh, so they can differ from those that were judged if the game has moved on
// since.
std::string Condition::Explain(Driver& driver) const {
    const std::string found = fmt::format("it is \"{}\"", subject(driver).ToString());
    return operand ? fmt::format("{}, against \"{}\"", found, operand(driver).ToString()) : found;
}

}  // namespace tarnline::drive
