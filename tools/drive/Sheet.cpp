/*
 * Lays groups of pictures out on one sheet, each group from a new row, with all tiles equally wide
 * and a gutter around each. `Tile` scales the pictures into rows first, then adds up the size of
 * the sheet, then copies the tiles in. The sums for the size and the steps of the copying must
 * agree, or tiles would land outside the sheet.
 */
#include "drive/Sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarnline::drive {

using namespace engine;

namespace {

/// The mean of the source pixels under each pixel of the new size, weighted by how much of each is covered.
Bitmap Resample(const Bitmap& picture, IVec2 size) {
    Bitmap result{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y)};
    // Source pixels per new pixel; below 1 when the picture grows.
    const double stepX = static_cast<double>(picture.size.x) / size.x;
    const double stepY = static_cast<double>(picture.size.y) / size.y;
    for (int y = 0; y < size.y; ++y) {
        const double top = y * stepY;
        const double bottom = top + stepY;
        for (int x = 0; x < size.x; ++x) {
            const double left = x * stepX;
            const double right = left + stepX;
            double sum[4] = {};
            double weight = 0;
            // Starts at the source row that holds `top`. The check against the picture's size
            // stops a `bottom` that rounding pushed past the last row.
            for (int sy = static_cast<int>(top); sy < picture.size.y && sy < bottom; ++sy) {
                // The part of this source row that is covered. From 3 rows to 2 the step is 1.5,
                // so the first new row takes row 0 whole and half of row 1.
                const double height = std::min<double>(sy + 1, bottom) - std::max<double>(sy, top);
                for (int sx = static_cast<int>(left); sx < picture.size.x && sx < right; ++sx) {
                    const double share = height * (std::min<double>(sx + 1, right) - std::max<double>(sx, left));
                    const Color32 pixel = picture.pixels[static_cast<size_t>(sy) * picture.size.x + sx];
                    sum[0] += share * pixel.r;
                    sum[1] += share * pixel.g;
                    sum[2] += share * pixel.b;
                    sum[3] += share * pixel.a;
                    weight += share;
                }
            }
            const auto channel = [&](int i) {
                // Divides by the weight really gathered, so cells cut short at the edge do not
                // darken. Adding 0.5 makes the cast round to the nearest.
                return static_cast<uint8_t>(std::clamp(sum[i] / weight + 0.5, 0.0, 255.0));
            };
            result.pixels[static_cast<size_t>(y) * size.x + x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return result;
}

}  // namespace

Bitmap Tile(const std::vector<std::vector<Bitmap>>& groups, const SheetLayout& layout) {
    if (layout.columns < 1 || layout.tileWidth < 1 || layout.gutter < 0) {
        throw std::invalid_argument("a sheet needs a column and a tile of a pixel at least");
    }

    std::vector<std::vector<Bitmap>> rows;
    for (const std::vector<Bitmap>& group : groups) {
        for (size_t i = 0; i < group.size(); ++i) {
            const Bitmap& picture = group[i];
            if (picture.size.x < 1 || picture.size.y < 1) throw std::invalid_argument("a picture on a sheet is empty");
            // `i` starts again with each group, so five pictures in three columns give rows of
            // three and two.
            if (i % layout.columns == 0) rows.emplace_back();
            // Keeps the proportions: 1080 by 1920 at a tile width of 270 gives 480. A very flat
            // picture still gets one pixel.
            const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(picture.size.y) *
                                                                        layout.tileWidth / picture.size.x)));
            rows.back().push_back(Resample(picture, {layout.tileWidth, height}));
        }
    }
    if (rows.empty()) throw std::invalid_argument("a sheet needs at least one picture");

    size_t columns = 0;
    int height = layout.gutter;
    for (const std::vector<Bitmap>& row : rows) {
        columns = std::max(columns, row.size());
        // A row is made only when a picture is about to go in, so `max` never meets an empty one.
        height += std::ranges::max(row, {}, [](const Bitmap& tile) { return tile.size.y; }).size.y + layout.gutter;
    }
    // Three columns of 100 with a gutter of 10 give 10 + 3 * 110 = 340.
    const IVec2 size{layout.gutter + static_cast<int>(columns) * (layout.tileWidth + layout.gutter), height};
    Bitmap sheet{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y, layout.background)};

    int top = layout.gutter;
    for (const std::vector<Bitmap>& row : rows) {
        int left = layout.gutter;
        int rowHeight = 0;
        for (const Bitmap& tile : row) {
            for (int y = 0; y < tile.size.y; ++y) {
                // Copies one line of the tile. Below a tile shorter than its row the background
                // stays.
                std::copy_n(tile.pixels.begin() + static_cast<ptrdiff_t>(y) * tile.size.x, tile.size.x,
                            sheet.pixels.begin() + static_cast<ptrdiff_t>(top + y) * size.x + left);
            }
            left += layout.tileWidth + layout.gutter;
            rowHeight = std::max(rowHeight, tile.size.y);
        }
        top += rowHeight + layout.gutter;
    }
    return sheet;
}

}  // namespace tarnline::drive
