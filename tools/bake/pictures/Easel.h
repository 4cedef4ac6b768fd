#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "bake/Bakery.h"
#include "bake/pictures/Picture.h"
#include "bake/pictures/SvgFile.h"

namespace bake {

struct Drawing {
    Picture picture;
    float pixelsPerUnit = 1;
    /// Pixels from the left, bottom, right and top that keep their size when the picture is sliced.
    std::optional<std::array<int, 4>> border;
};

/// Draws SVG files with the palette's colours and the shapes of `art/shared.svg` at hand.
class Easel {
public:
    /// The files that every drawing depends on beside its own.
    static std::vector<std::filesystem::path> Inputs(const Folders& folders);

    explicit Easel(const Folders& folders);

    /// `defaultScale` is the pixels for each unit, unless the file has a `data-scale`.
    Drawing Draw(const std::filesystem::path& file, float defaultScale) const;
    /// The file as plain SVG, with the palette's colours and the shared shapes written in, for another program to draw.
    std::string Flatten(const std::filesystem::path& file) const;
    /// The colour of outlines.
    Pixel Ink() const;

private:
    std::filesystem::path fonts;
    SvgVariables palette;
    std::optional<SvgFile> shared;
};

}  // namespace bake
