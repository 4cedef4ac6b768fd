/*
 * Replaces `<text>` elements by the outlines of their letters, changing the document behind `svg`
 * in place. It has to run before SvgFile::Flatten, which refuses `<text>`. TraceTexts finds the
 * elements, and Trace turns their strings into path data.
 */
#include "bake/pictures/SvgText.h"

#include <optional>

#include <fmt/format.h>

#include "bake/Files.h"
#include "engine/ui/text/Typeface.h"

namespace bake {
namespace {

using engine::Vec2;

constexpr const char* headlineFont = "InterDisplay-BlackItalic.otf";

std::string Trace(engine::Typeface& face, std::string_view text, Vec2 centre, float size) {
    const auto glyphs = face.Shape(text, false);
    Vec2 pen = centre;
    // Goes back half the line's width: advances of 0.6 and 0.4 at size 50 are 50 wide, so the pen
    // starts 25 left of `centre`.
    for (const engine::ShapedGlyph& glyph : glyphs) pen.x -= glyph.advance * size / 2;

    std::string path;
    for (const engine::ShapedGlyph& glyph : glyphs) {
        const auto write = [&](char command, Vec2 point) {
            // Outlines have y pointing up, SVG has it pointing down.
            path += fmt::format("{}{:.2f} {:.2f}", command, pen.x + point.x, pen.y - point.y);
        };
        std::optional<Vec2> last;
        for (const engine::Edge& edge : face.Outline(glyph.glyph, size)) {
            // A gap between two edges starts a new contour.
            if (last != edge.from) write('M', edge.from);
            write('L', edge.to);
            last = edge.to;
        }
        pen.x += glyph.advance * size;
    }
    return path;
}

}  // namespace

void TraceTexts(const SvgFile& svg, const std::filesystem::path& fontsFolder) {
    std::optional<engine::Typeface> face;
    const auto isText = [](pugi::xml_node node) { return std::string_view(node.name()) == "text"; };
    // Ends because each text found is renamed to `path`, so the next search passes it by.
    while (pugi::xml_node text = svg.Root().find_node(isText)) {
        const float size = text.attribute("font-size").as_float();
        if (size <= 0) svg.Fail(text, "<text> needs a font-size");
        if (!face) face.emplace(headlineFont, ReadFile(fontsFolder / headlineFont));

        const Vec2 centre{text.attribute("x").as_float(), text.attribute("y").as_float()};
        text.append_attribute("d") = Trace(*face, text.child_value(), centre, size).c_str();
        for (const char* spent : {"x", "y", "font-size"}) text.remove_attribute(spent);
        text.remove_children();
        text.set_name("path");
    }
}

}  // namespace bake
