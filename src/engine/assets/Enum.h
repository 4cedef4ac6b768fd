#pragma once

// The names of an `enum class`, with no list to keep up. Members from -1 to 127 are seen.

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {
inline constexpr int lowestEnumValue = -1;
inline constexpr int enumValueCount = 129;

/// The compiler writes the values into this function's signature, by name where they have one.
template <auto... values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view signature);

template <class Enum, int... offsets>
std::vector<EnumMember> ListEnumMembers(std::integer_sequence<int, offsets...>) {
    auto members = ParseEnumMembers(SpellValues<static_cast<Enum>(lowestEnumValue + offsets)...>());
    if constexpr (requires { RenamedMember(Enum()); }) {
        for (EnumMember& member : members) {
            const std::string_view name = RenamedMember(static_cast<Enum>(member.value));
            if (!name.empty()) member.name = name;
        }
    }
    return members;
}
}  // namespace detail

/// In order of value. For a name that C++ cannot spell, write `std::string_view RenamedMember(Enum)` beside the
/// enumeration; it answers with an empty text for all other members.
template <class Enum>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members =
        detail::ListEnumMembers<Enum>(std::make_integer_sequence<int, detail::enumValueCount>());
    return members;
}

/// Empty for a value that no member has.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (static_cast<Enum>(member.value) == value) return member.name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.name == name) return static_cast<Enum>(member.value);
    }
    return std::nullopt;
}

}  // namespace engine
