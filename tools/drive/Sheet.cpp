#include "drive/Sheet.h"

#include <algorithm>
#include <stdexcept>

namespace tarnline::drive {

using namespace engine;

namespace {

/// The mean of the source pixels under each pixel of the new size, weighted by how much of each is covered.
Bitmap Resample(const Bitmap& picture, IVec2 size) {
    Bitmap result{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y)};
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
            for (int sy = static_cast<int>(top); sy < picture.size.y && sy < bottom; ++sy) {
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
                return static_cast<uint8_t>(std::clamp(sum[i] / weight + 0.5, 0.0, 255.0));
            };
            result.pixels[static_cast<size_t>(y) * size.x + x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    return result;
}

}  // namespace

Bitmap Tile(const std::vector<Bitmap>& pictures, const SheetLayout& layout) {
    if (pictures.empty()) throw std::invalid_argument("a sheet needs at least one picture");
    if (layout.columns < 1 || layout.tileWidth < 1 || layout.gutter < 0) {
        throw std::invalid_argument("a sheet needs a column and a tile of a pixel at least");
    }

    std::vector<Bitmap> tiles;
    for (const Bitmap& picture : pictures) {
        if (picture.size.x < 1 || picture.size.y < 1) throw std::invalid_argument("a picture on a sheet is empty");
        const int height = std::max(
            1, static_cast<int>(std::lround(static_cast<double>(picture.size.y) * layout.tileWidth / picture.size.x)));
        tiles.push_back(Resample(picture, {layout.tileWidth, height}));
    }

    const int columns = std::min(layout.columns, static_cast<int>(tiles.size()));
    std::vector<int> rowHeights;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (i % columns == 0) rowHeights.push_back(0);
        rowHeights.back() = std::max(rowHeights.back(), tiles[i].size.y);
    }

    int height = layout.gutter;
    for (const int row : rowHeights) height += row + layout.gutter;
    const IVec2 size{layout.gutter + columns * (layout.tileWidth + layout.gutter), height};
    Bitmap sheet{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y, layout.background)};

    int top = layout.gutter;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const size_t row = i / columns;
        if (i > 0 && i % columns == 0) top += rowHeights[row - 1] + layout.gutter;
        const int left = layout.gutter + static_cast<int>(i % columns) * (layout.tileWidth + layout.gutter);
        const Bitmap& tile = tiles[i];
        for (int y = 0; y < tile.size.y; ++y) {
            std::copy_n(tile.pixels.begin() + static_cast<ptrdiff_t>(y) * tile.size.x, tile.size.x,
                        sheet.pixels.begin() + static_cast<ptrdiff_t>(top + y) * size.x + left);
        }
    }
    return sheet;
}

}  // namespace tarnline::drive
