/*
 * Holds the road sets of each look as text and turns that text into piece ids. Describe runs the
 * same parser as the game does, so a set that would yield no pieces is reported there.
 */
#include "game/highway/road/EnvironmentProperties.h"

#include <charconv>

namespace tarnline::highway {

std::vector<int> ParseRoadSet(std::string_view roadSet) {
    std::vector<int> ids;
    size_t start = 0;
    // The end itself is still a valid start: after a trailing "-" it yields one empty part, which
    // is skipped, and the next start lies past the end.
    while (start <= roadSet.size()) {
        size_t end = roadSet.find('-', start);
        if (end == std::string_view::npos) end = roadSet.size();
        const std::string_view part = roadSet.substr(start, end - start);
        int id = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The number must fill the whole part: for "2a" the parse stops at the "a", and the part
        // is dropped. As "-" separates, no id is negative.
        if (!part.empty() && error == std::errc() && last == part.data() + part.size()) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

void EnvironmentMap::Describe(Fields& fields) {
    fields("environmentType", environmentType)("environmentOrder", environmentOrder);
}

CONTENT_TYPE(EnvironmentProperties);

void EnvironmentProperties::Describe(Fields& fields) {
    fields("environments", environments);
    for (const auto& map : environments) {
        fields.Check(!map.environmentOrder.empty(), "every look needs at least one road set");
        for (const auto& roadSet : map.environmentOrder) {
            fields.Check(!ParseRoadSet(roadSet).empty(), "a road set must name at least one piece");
        }
    }
}

const EnvironmentMap* EnvironmentProperties::Find(EnvironmentType type) const {
    for (const auto& map : environments) {
        // The pointer leads into the vector and holds only until environments changes.
        if (map.environmentType == type) return &map;
    }
    return nullptr;
}

}  // namespace tarnline::highway
