#pragma once

#include "drive/Vocabulary.h"

namespace tarnline::drive {

/// `[not] VALUE [RELATION OPERAND]`. A value that is true or false needs no relation.
class Condition {
public:
    explicit Condition(Words& words);

    bool Holds(Driver& driver) const;
    /// What was found instead, such as "it is 3".
    std::string Explain(Driver& driver) const;

private:
    enum class Relation { IsTrue, Equal, Unequal, Less, AtMost, Greater, AtLeast, Contains };

    static Relation ParseRelation(Words& words);
    bool Relates(const Value& left, const Value& right) const;

    // In the order of their words.
    bool negated;
    Reading subject;
    Relation relation;
    Reading operand;
};

}  // namespace tarnline::drive
