/*
 * Works out a colour from a recipe by cutting the factors off its end, looking up what remains and
 * applying them.
 */
#include "bake/scenery/Palette.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace bake::scenery {
namespace {

/// Cuts the number after `sign` off the end of `text`. Gives 1, and cuts nothing, when there is none.
float TakeFactor(std::string_view& text, char sign) {
    const size_t start = text.rfind(sign);
    if (start == std::string_view::npos) return 1;
    float factor = 1;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + start + 1, end, factor);
    // A number that stops short of the end leaves the text whole, so Mix looks up the name with
    // the sign still in it.
    if (read.ec == std::errc() && read.ptr == end) text = text.substr(0, start);
    return factor;
}

}  // namespace

engine::Color Palette::Mix(std::string_view recipe) const {
    std::string_view name = recipe;
    // Alpha comes off first because it is written last: "leaf*0.8/0.5" becomes "leaf*0.8", then
    // "leaf".
    const float alpha = TakeFactor(name, '/');
    const float brightness = TakeFactor(name, '*');
    const auto named = colors.find(name);
    const std::optional<engine::Color> color = named != colors.end() ? named->second : engine::Color::FromHex(name);
    if (!color) throw std::runtime_error(fmt::format("'{}' is no colour", recipe));
    // The alpha multiplies the colour's own: 0.5 with "/0.5" gives 0.25.
    return Brightened(*color, brightness).WithAlpha(color->a * alpha);
}

engine::Color Brightened(engine::Color color, float factor) {
    using engine::Clamp01;
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

}  // namespace bake::scenery
