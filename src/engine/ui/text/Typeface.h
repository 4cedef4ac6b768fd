#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/DistanceMap.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    /// Where its character begins in the text.
    uint32_t byteOffset = 0;
    float advance = 0;
    Vec2 offset;
};

/// One font file. HarfBuzz picks and kerns the glyphs, and FreeType gives their outlines.
class Typeface {
public:
    /// Throws a `ContentError` when the file is missing or damaged.
    explicit Typeface(const std::string& path);
    /// For a file that is read already.
    Typeface(const std::string& path, std::string contents);
    ~Typeface();

    /// The answer is good until the next call.
    std::span<const ShapedGlyph> Shape(std::string_view utf8, bool tabularDigits);
    /// Empty for a glyph that shows nothing.
    std::vector<Edge> Outline(uint32_t glyph, float unitsPerEm) const;
    /// In ems.
    float CapHeight() const { return capHeight; }

private:
    struct Libraries;

    std::string bytes;
    std::unique_ptr<Libraries> libraries;
    std::vector<ShapedGlyph> shaped;
    float emsPerUnit = 0;
    float capHeight = 0;
};

}  // namespace engine
