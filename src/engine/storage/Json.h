#pragma once

// Flat JSON: one object of plain values, in order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// `std::monostate` is null.
using JsonValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

struct JsonMember {
    std::string name;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

using JsonObject = std::vector<JsonMember>;

/// On one line. Bytes that are not UTF-8 are replaced, and a number that is not finite is written as null.
std::string ToJson(const JsonValue& value);
std::string ToJson(const JsonObject& object);

/// A text as it is, and any other value as JSON writes it.
std::string PlainText(const JsonValue& value);

/// Empty unless all of the text is one object. The members of an inner object come out as "outer.inner"; a list is
/// left out.
std::optional<JsonObject> ParseJsonObject(std::string_view text);

}  // namespace engine
