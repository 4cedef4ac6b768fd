/*
 * A string with colour tags becomes lines of letters that fit a box, drawn as textured quads. Set
 * shapes the text once into `letters`, with lengths in ems, so that each size it tries needs only
 * new line breaks. TrySize leaves its result in `lines`, `extent` and `fontSize`; the last size
 * tried is therefore the one that Size and Draw use. Draw lays up to three coats over one another:
 * shadow, outline and face.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Project.h"
#include "engine/render/FlatBatch.h"
#include "engine/scene/Service.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

/// A text still fits a box that was measured from it, whatever the rounding.
constexpr float fitTolerance = 1.0001f;
constexpr int shrinkBisections = 7;
/// The room that a soft edge needs at the smallest sizes, in ems.
constexpr float edgeMargin = 0.07f;

struct ColorTag {
    size_t length;
    /// Nothing for a closing tag.
    std::optional<Color> color;
};

std::optional<Color> ParseColor(std::string_view name) {
    const Data* palette = Service<Project>().context.palette;
    // The palette is asked first, so a name in it wins over a reading as hex.
    const Data* named = palette ? palette->Find(name) : nullptr;
    return named ? Read<Color>(*named) : Color::FromHex(name);
}

/// The tag that `text` begins with. Whatever only looks like one is ordinary text.
std::optional<ColorTag> ReadTag(std::string_view text) {
    if (text.starts_with(closeTag)) return ColorTag{closeTag.size(), std::nullopt};
    if (!text.starts_with(openTag)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<Color> color = ParseColor(text.substr(openTag.size(), end - openTag.size()));
    if (!color) return std::nullopt;
    return ColorTag{end + 1, color};
}

}  // namespace

/// One pass over all letters. Every outline is drawn before any face, or it would cut into its neighbour.
struct TextBlock::Coat {
    Color color;
    /// In ems.
    float swell = 0;
    Vec2 shift = {};
    /// Only the face has one, and only the face heeds the tags.
    std::optional<Color> bottomTint = std::nullopt;
};

void TextBlock::Set(std::string_view text, const TextFormat& newFormat, Vec2 box) {
    format = newFormat;
    letters.clear();
    ShapeUntilClosed(text, std::nullopt);
    box = Vec2(box.x > 0 ? box.x : infinity, box.y > 0 ? box.y : infinity) * fitTolerance;
    if (TrySize(format.size, box) || !format.shrink) return;

    // A minSize above the size itself must not make the text grow.
    float fitting = std::min(format.minSize, format.size);
    if (format.wrap) {
        // Where lines break depends on the size, so the fit has to be searched for. `fitting`
        // rises to each size that fits, `tooLarge` falls to each that doesn't: between 8 and 36
        // the first try is 22, and after seven the gap is down to about 0.22.
        float tooLarge = format.size;
        for (int i = 0; i < shrinkBisections; ++i) {
            const float size = (fitting + tooLarge) / 2;
            (TrySize(size, box) ? fitting : tooLarge) = size;
        }
    } else {
        // Without wrapping, the extent in ems is the same at every size, so one division finds the
        // answer: a box 300 wide and a text of 10 ems give 30. The tolerance that widened the box
        // is taken out again.
        fitting = std::max(fitting, std::min(box.x / extent.x, box.y / extent.y) / fitTolerance);
    }
    // The last try of the search may have been too large, and the division above has set no lines.
    // The result is ignored: at the smallest size the text may overflow.
    TrySize(fitting, box);
}

void TextBlock::ShapeUntilClosed(std::string_view& text, std::optional<Color> color) {
    // `length` counts the ordinary text before the next tag. In `a<color=amber>b</color>c`, this
    // call appends `a`, a nested one takes `b` with the closing tag, and this one goes on with `c`
    // in its own colour.
    for (size_t length = 0; length < text.size();) {
        const std::optional<ColorTag> tag = ReadTag(text.substr(length));
        if (!tag) {
            ++length;
            continue;
        }
        AppendRun(text.substr(0, length), color);
        text.remove_prefix(std::exchange(length, 0) + tag->length);
        if (tag->color) {
            ShapeUntilClosed(text, tag->color);
        } else if (color) {
            // The caller goes on in its own colour. On the outermost level, which has none, a
            // stray closing tag is merely dropped.
            return;
        }
    }
    // A colour that is never closed lasts to the end. Emptying `text` also ends the loops of the
    // calls above.
    AppendRun(std::exchange(text, {}), color);
}

void TextBlock::AppendRun(std::string_view run, std::optional<Color> color) {
    if (run.empty()) return;
    // Each run is shaped by itself, so no kerning or ligature reaches across a tag.
    for (const ShapedGlyph& shaped : Service<Fonts>().Face(format.font).Shape(run, format.tabular)) {
        letters.push_back(
            {shaped.glyph, run[shaped.byteOffset], shaped.advance + format.letterSpacing, shaped.offset, color});
    }
}

bool TextBlock::TrySize(float size, Vec2 box) {
    fontSize = size;
    const bool wordsAreWhole = BreakLines(format.wrap ? box.x / size : infinity);
    // The first line takes one em and each further one lineSpacing: three lines at 1.2 make 3.4.
    // BreakLines leaves at least one line, even for an empty text, so the subtraction can't wrap
    // around.
    extent = {0, 1 + format.lineSpacing * static_cast<float>(lines.size() - 1)};
    for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
    return wordsAreWhole && Size().x <= box.x && Size().y <= box.y;
}

bool TextBlock::BreakLines(float widest) {
    lines.clear();
    bool wordsAreWhole = true;
    size_t lineStart = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < letters.size();) {
        const Letter& letter = letters[i];
        width += letter.advance;
        if (letter.firstByte == '\n') {
            // The newline belongs to neither line.
            AddLine(lineStart, i++);
        } else if (letter.firstByte != ' ' && i > lineStart && width - format.letterSpacing > widest) {
            // A line that is too long breaks before the current word, or inside it when that word
            // began the line. With letters one em wide and room for four, `ab cd` overflows at `d`
            // and goes back to `c`. Spaces never cause a break, and the first letter of a line
            // always stays, or the loop would not advance.
            wordsAreWhole = wordsAreWhole && wordStart > lineStart;
            if (wordStart > lineStart) i = wordStart;
            AddLine(lineStart, i);
        } else {
            ++i;
            if (letter.firstByte == ' ') wordStart = i;
            continue;
        }
        lineStart = i;
        width = 0;
    }
    AddLine(lineStart, letters.size());
    return wordsAreWhole;
}

void TextBlock::AddLine(size_t begin, size_t end) {
    while (end > begin && letters[end - 1].firstByte == ' ') --end;
    // Each advance includes the letter spacing, but none shows after the last letter: three
    // advances of 0.7 with a spacing of 0.1 make 2.0.
    float width = end > begin ? -format.letterSpacing : 0;
    for (size_t i = begin; i < end; ++i) width += letters[i].advance;
    lines.push_back({begin, end, width});
}

void TextBlock::Draw(const CanvasPen& pen, const Mat4& localToWorld, Rect box, Color color, Color bottomTint,
                     const TextEffects& effects) const {
    if (letters.empty()) return;
    const Mat4 matrix = pen.adjustment * localToWorld;
    const float swell = std::min(effects.outline, TextEffects::widestOutline);
    // What lies behind the face fades sooner, or a fading text would turn dark.
    const float opacity = color.a * pen.tint.a;
    // DrawCoat multiplies by the tint once more, so both alphas count twice here: at a colour
    // alpha of 0.5 under a full tint, the face has 0.5 and the outline 0.25 of its own.
    const Color behind = Color::white.WithAlpha(color.a * opacity);

    if (effects.shadow != Vec2(0)) DrawCoat(pen, matrix, box, {effects.shadowColor * behind, swell, effects.shadow});
    if (swell > 0) DrawCoat(pen, matrix, box, {effects.outlineColor * behind, swell});
    DrawCoat(pen, matrix, box, {.color = color, .bottomTint = bottomTint});
}

void TextBlock::DrawCoat(const CanvasPen& pen, const Mat4& matrix, Rect box, const Coat& coat) const {
    Fonts& fonts = Service<Fonts>();
    const float capHeight = fonts.Face(format.font).CapHeight();
    // The quad reaches past the ink as far as the outline and its soft edge need, but not past the
    // glyph's own map, where its neighbours on the page begin.
    const float margin = std::min(coat.swell + edgeMargin, Fonts::spread);
    const Vec2 fractions = AlignmentFractions(format.align);
    // From here on, lengths are in ems.
    const Vec2 anchor = (box.min + box.Size() * fractions) / fontSize + coat.shift;
    // From the top of the block down to the first baseline. With capitals 0.7 high that is 0.85,
    // which leaves 0.15 above and below them in their line.
    float baseline = anchor.y + extent.y * (1 - fractions.y) - (1 + capHeight) / 2;
    const Texture* page = nullptr;
    // The matrix's columns that a point in the plane of the text meets, in the order of its product.
    const Vec3 across(matrix[0]);
    const Vec3 upwards(matrix[1]);
    const Vec3 offset(matrix[3]);

    for (const Line& line : lines) {
        float x = anchor.x - line.width * fractions.x;
        for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            const Vec2 origin = Vec2(std::exchange(x, x + letter.advance), baseline) + letter.offset;
            if (!letter.picture) letter.picture = &fonts.Picture(format.font, letter.glyph);
            const GlyphPicture& picture = *letter.picture;
            if (!picture.page) continue;
            // The style is set only where the page changes; `page` starts as null, so the first
            // visible letter sets it. The field covers twice the spread between 0 and 1, so a
            // swell of 0.07 becomes a dilation of 0.18.
            if (std::exchange(page, picture.page) != picture.page) {
                pen.SetStyle({.texture = page, .field = DistanceField{.dilation = coat.swell / (2 * Fonts::spread)}});
            }

            const bool isTagged = coat.bottomTint && letter.color;
            const Color top =
                (isTagged ? letter.color->WithAlpha(letter.color->a * coat.color.a) : coat.color) * pen.tint;
            const Color bottom = top * coat.bottomTint.value_or(Color::white);
            // Place and texture coordinates both follow from the same point in ems from the pen,
            // so widening the quad shows more of the map without stretching it. The colour runs
            // from `bottom` on the baseline to `top` at the height of the capitals.
            const auto vertex = [&](Vec2 point) {
                const Vec2 place = (origin + point) * fontSize;
                return FlatVertex{across * place.x + upwards * place.y + offset,
                                  picture.uvOrigin + point * picture.uvPerEm, Lerp(bottom, top, point.y / capHeight)};
            };
            const Vec2 low = picture.ink.min - margin;
            const Vec2 high = picture.ink.max + margin;
            pen.batch.AddQuad({vertex(low), vertex({low.x, high.y}), vertex(high), vertex({high.x, low.y})});
        }
        baseline -= format.lineSpacing;
    }
}

}  // namespace engine
