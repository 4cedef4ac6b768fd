/*
 * Recovers the names and values of an enumeration from the text of a template's signature.
 */
#include "engine/assets/Enum.h"

#include <cctype>

namespace engine {

// The signature ends like "[values = <-1, game::Axis::X, game::Axis::Y, 2, 3>]".
std::vector<EnumMember> detail::ParseEnumMembers(std::string_view signature) {
    std::vector<EnumMember> members;
    std::string_view rest = signature.substr(signature.find("= <") + 3);
    rest.remove_suffix(2);
    // Position gives the value: in the example above, -1 is passed over, X becomes 0 and Y becomes
    // 1.
    for (int value = lowestEnumValue; !rest.empty(); ++value) {
        const std::string_view spelled = rest.substr(0, rest.find(", "));
        rest.remove_prefix(std::min(rest.size(), spelled.size() + 2));

        const size_t scope = spelled.rfind("::");
        const std::string_view name = spelled.substr(scope == std::string_view::npos ? spelled.size() : scope + 2);
        // A value without a member may be spelled as a cast, such as "(game::Axis)2", which leaves
        // "Axis)2" here.
        if (!name.empty() && name.find(')') == std::string_view::npos) members.push_back({value, name});
    }
    return members;
}

}  // namespace engine
