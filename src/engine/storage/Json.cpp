/*
 * Turns plain values into JSON text, and reads a JSON object back as a flat list. Reading builds a
 * tree with nlohmann's parser, which Flatten then walks depth first, joining names with dots.
 * Malformed text gives an empty result and no exception.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestObject = 8;

Json FromValue(const JsonValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

JsonValue ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // 9223372036854775807 stays an integer; one more does not fit int64_t and becomes a double.
    if (json.is_number_integer() && (!json.is_number_unsigned() || std::in_range<int64_t>(json.get<uint64_t>()))) {
        return json.get<int64_t>();
    }
    if (json.is_number()) return json.get<double>();
    return {};
}

// {"a":{"b":1,"c":[2]},"d":null} gives a.b as 1 and d as null.
void Flatten(const Json& json, const std::string& prefix, JsonObject& members) {
    for (const auto& [name, value] : json.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + '.', members);
        } else if (!value.is_array()) {
            members.push_back({prefix + name, ToValue(value)});
        }
    }
}

}  // namespace

std::string ToJson(const JsonValue& value) {
    return FromValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(const JsonObject& object) {
    // Joined by hand, so that members keep their order and repeated names are all written.
    std::string text = "{";
    for (const JsonMember& member : object) {
        if (text.size() > 1) text += ',';
        text += ToJson(JsonValue(member.name)) + ':' + ToJson(member.value);
    }
    return text + '}';
}

std::string PlainText(const JsonValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : ToJson(value);
}

std::optional<JsonObject> ParseJsonObject(std::string_view text) {
    bool tooDeep = false;
    // The outermost object has depth 0 and its members depth 1; lists count too. Once raised,
    // tooDeep stays set. The limit also bounds the recursion in Flatten.
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > deepestObject); };
    const Json json = Json::parse(text, keep, false);
    if (tooDeep || !json.is_object()) return std::nullopt;
    JsonObject members;
    Flatten(json, "", members);
    return members;
}

}  // namespace engine
