/*
 * Converts parsed content into the engine's basic values: numbers, text, vectors, colours, curves,
 * gradients and layers. One ReadValue overload handles each kind, and BuiltInCodec forwards to the
 * one that fits its type. Compound values read their parts through Read, so the same checks apply
 * at every level. Bad input is reported at the piece of data that caused it, with the form that
 * was expected.
 */
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Project.h"

namespace engine {
namespace {

// Accepts the text only if all of it is one number: "12px" fails, and so does "1.5" for an
// integer, where parsing stops at the dot. A value out of range sets the error. NaN is the one
// value unequal to itself, so the last test refuses it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number != number) return std::nullopt;
    return number;
}

// Bool is arithmetic too, but the plain overload for it below is preferred over a template when
// both match.
template <class Number>
    requires std::is_arithmetic_v<Number>
void ReadValue(const Data& data, Number& value, const ReadContext&) {
    const auto number = data.IsScalar() ? ParseNumber<Number>(data.Text()) : std::nullopt;
    if (!number) data.FailExpecting(std::is_integral_v<Number> ? "a whole number" : "a number");
    value = *number;
}

void ReadValue(const Data& data, bool& value, const ReadContext&) {
    if (!data.IsScalar() || (data.Text() != "true" && data.Text() != "false")) data.FailExpecting("true or false");
    value = data.Text() == "true";
}

void ReadValue(const Data& data, std::string& value, const ReadContext&) {
    value = data.Text();
}

/// One number stands for all components. The z of a vector in space may be left out, and then stays as it is.
template <int size, class Number>
void ReadValue(const Data& data, glm::vec<size, Number>& vector, const ReadContext&) {
    if (data.IsScalar()) {
        vector = glm::vec<size, Number>(Read<Number>(data));
        return;
    }
    const auto count = data.IsList() ? static_cast<int>(data.Items().size()) : 0;
    // Two numbers are let through for a vector of three, and the loop then leaves z alone: [3, 4]
    // read into (0, 0, 7) gives (3, 4, 7).
    if (count != size && !(size == 3 && count == 2)) data.FailExpecting(fmt::format("{} numbers", size));
    for (int i = 0; i < count; ++i) vector[i] = Read<Number>(data.Items()[static_cast<size_t>(i)]);
}

void ReadValue(const Data& data, Color& color, const ReadContext& context) {
    // A list gives the channels directly, and alpha is 1 when only three are there. A list of
    // another length falls through to the text branch.
    if (data.IsList() && (data.Items().size() == 3 || data.Items().size() == 4)) {
        const auto channels = Read<std::vector<float>>(data);
        color = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
        return;
    }

    const std::string_view text = data.IsScalar() ? std::string_view(data.Text()) : "";
    const size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    // The palette is asked first, and the name is tried as a hex colour only when the palette does
    // not have it or the context has no palette.
    const Data* named = context.palette ? context.palette->Find(name) : nullptr;
    const auto base = named ? Read<Color>(*named) : Color::FromHex(name);
    const auto alpha = slash == std::string_view::npos ? 1.0f : ParseNumber<float>(text.substr(slash + 1));
    if (!base || !alpha) data.FailExpecting("a colour: a name from the palette, name/alpha, or \"#rrggbb\" in quotes");
    // The alpha after the slash scales the colour's own alpha instead of replacing it: a palette
    // colour with alpha 0.8 written as name/0.5 ends at 0.4.
    color = base->WithAlpha(base->a * *alpha);
}

/// A key is [time, value], on straight lines to its neighbours, or [time, value, inTangent, outTangent].
void ReadValue(const Data& data, Curve& curve, const ReadContext&) {
    // Works in two passes, because the tangents of a straight line depend on the neighbouring
    // keys. The first collects times and values, the second puts back the tangents that content
    // spelled out.
    std::vector<Keyframe> keys;
    for (const Data& item : data.Items()) {
        const size_t count = item.IsList() ? item.Items().size() : 0;
        if (count != 2 && count != 4) item.FailExpecting("[time, value] or [time, value, inTangent, outTangent]");
        keys.push_back({Read<float>(item.Items()[0]), Read<float>(item.Items()[1])});
        // Equal times are refused as well, so no two keys share a moment.
        if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time) item.Fail("times must increase");
    }
    // Linear fills in tangents for all the keys. The loop below pairs keys with items by index, so
    // it must return them in the same number and order.
    keys = Curve::Linear(keys).Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<Data>& numbers = data.Items()[i].Items();
        if (numbers.size() == 4)
            keys[i] = {keys[i].time, keys[i].value, Read<float>(numbers[2]), Read<float>(numbers[3])};
    }
    curve = Curve(std::move(keys));
}

void ReadValue(const Data& data, Gradient& gradient, const ReadContext& context) {
    std::vector<Gradient::Stop> stops;
    for (const Data& item : data.Items()) {
        if (!item.IsList() || item.Items().size() != 2) item.FailExpecting("[time, colour]");
        // The context is passed on so that a stop can name a palette colour.
        stops.push_back({Read<float>(item.Items()[0]), Read<Color>(item.Items()[1], context)});
    }
    gradient = Gradient(std::move(stops));
}

void ReadValue(const Data& data, Layer& layer, const ReadContext&) {
    const Project& project = Service<Project>();
    const auto found = project.FindLayer(data.Text());
    if (!found) data.FailExpecting(fmt::format("one of the layers {}", fmt::join(project.layers, ", ")));
    layer = *found;
}

/// `all`, a list of layers, or `{except: [...]}`.
void ReadValue(const Data& data, LayerMask& mask, const ReadContext&) {
    if (data.IsMap()) {
        // The exception is itself read as a mask, so it may take any of the forms handled here,
        // and is then inverted.
        mask = ~Read<LayerMask>(data.Require("except"));
    } else if (data.IsScalar() && data.Text() == "all") {
        mask = LayerMask::All();
    } else {
        // Starts from no layers and adds each one listed, so an empty list matches nothing and a
        // repeated layer changes nothing.
        mask = LayerMask::None();
        for (const Data& item : data.Items()) mask = mask | LayerMask::Only(Read<Layer>(item));
    }
}

}  // namespace

template <class T>
void BuiltInCodec<T>::Read(const Data& data, T& value, const ReadContext& context) {
    ReadValue(data, value, context);
}

// The template's body is visible only in this file, so each type needs its instantiation here. A
// new ReadValue overload without one would leave its users with a link error.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<int>;
template struct BuiltInCodec<unsigned>;
template struct BuiltInCodec<int64_t>;
template struct BuiltInCodec<uint64_t>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<IVec2>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Curve>;
template struct BuiltInCodec<Gradient>;
template struct BuiltInCodec<Layer>;
template struct BuiltInCodec<LayerMask>;

// Returns at the first matching name. The names passed on the way are collected, so that when none
// fits, the message lists every choice.
int detail::ReadEnum(const Data& data, const std::vector<EnumMember>& members) {
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (data.IsScalar() && member.name == data.Text()) return member.value;
        names.push_back(member.name);
    }
    data.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace engine
