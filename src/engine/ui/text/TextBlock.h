#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/Element.h"

namespace engine {

struct GlyphPicture;

/// The cuts of Inter Display.
enum class Font { Black, BlackItalic, ExtraBold, Bold };

/// What decides where the letters stand.
struct TextFormat {
    Font font = Font::ExtraBold;
    float size = 36;
    Align align = Align::Center;
    bool wrap = false;
    /// Makes the text smaller, down to `minSize`, until it fits its box.
    bool shrink = true;
    float minSize = 8;
    /// Digits of one width, so that a running number stands still.
    bool tabular = false;
    /// In ems: from baseline to baseline, and added between letters.
    float lineSpacing = 1.2f;
    float letterSpacing = 0;
};

/// What lies behind the letters. Lengths are in ems, so they shrink with the text.
struct TextEffects {
    static constexpr float widestOutline = 0.16f;

    float outline = 0;
    Color outlineColor = Color::black;
    Vec2 shadow;
    Color shadowColor = Color::black;
};

/// A text set in lines. It keeps its memory from one text to the next.
class TextBlock {
public:
    /// `text` is UTF-8 with colour tags. A side of the box that is 0 or less sets no limit.
    void Set(std::string_view text, const TextFormat& format, Vec2 box);

    /// A line is one em high, with its capitals in the middle.
    Vec2 Size() const { return extent * fontSize; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }

    void Draw(const CanvasPen& pen, const Mat4& localToWorld, Rect box, Color color, Color bottomTint,
              const TextEffects& effects) const;

private:
    /// Lengths are in ems.
    struct Letter {
        uint32_t glyph = 0;
        char firstByte = 0;
        float advance = 0;
        Vec2 offset;
        std::optional<Color> color;
        /// Looked up when first drawn; the fonts keep their pictures as long as they live.
        mutable const GlyphPicture* picture = nullptr;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    struct Coat;

    /// Takes from `text` up to the tag that closes `color`.
    void ShapeUntilClosed(std::string_view& text, std::optional<Color> color);
    void AppendRun(std::string_view run, std::optional<Color> color);
    /// False when a word had to be cut.
    bool BreakLines(float widest);
    void AddLine(size_t begin, size_t end);
    bool TrySize(float size, Vec2 box);
    void DrawCoat(const CanvasPen& pen, const Mat4& matrix, Rect box, const Coat& coat) const;

    TextFormat format;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    Vec2 extent;
    float fontSize = 0;
};

}  // namespace engine
