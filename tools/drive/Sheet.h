#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace tarnline::drive {

/// How pictures are laid out on a sheet.
struct SheetLayout {
    int columns = 4;
    /// In pixels: every picture is shrunk or stretched to it, and keeps its shape.
    int tileWidth = 270;
    /// Between the pictures and round the edge.
    int gutter = 8;
    engine::Color32 background = {17, 24, 48, 255};
};

/// Each group of pictures in rows from the top left, a group starting on a row of its own; a row is as tall as its
/// tallest picture. A picture is resampled by the average of the pixels that each new one covers, so that thin lines
/// survive the shrinking.
engine::Bitmap Tile(const std::vector<std::vector<engine::Bitmap>>& groups, const SheetLayout& layout);

}  // namespace tarnline::drive
