#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Sheet.h"

namespace tarnline::drive {
namespace {

using engine::Bitmap;
using engine::Color32;

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 green{0, 255, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};
constexpr Color32 ground{1, 2, 3, 255};

Bitmap Plain(int width, int height, Color32 color) {
    return {{width, height}, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

/// From the top left, as the rows are stored.
Color32 Pixel(const Bitmap& picture, int x, int y) {
    return picture.pixels.at(static_cast<size_t>(y) * picture.size.x + x);
}

TEST(Sheet, PicturesGoInRowsAsTallAsTheirTallestWithTheGroundBetween) {
    const SheetLayout layout{.columns = 2, .tileWidth = 4, .gutter = 2, .background = ground};
    const Bitmap sheet = Tile({{Plain(4, 6, red), Plain(4, 3, green), Plain(4, 2, blue)}}, layout);

    // Two columns of 4 and three gutters; rows of 6 and 2 and three gutters.
    ASSERT_EQ(sheet.size, engine::IVec2(14, 14));
    const struct {
        int x, y;
        Color32 color;
    } cases[] = {
        {0, 0, ground}, {2, 2, red},    {5, 7, red},   {6, 7, ground}, {8, 2, green},   {11, 4, green},
        {8, 5, ground}, {8, 7, ground}, {2, 10, blue}, {5, 11, blue},  {2, 12, ground}, {8, 10, ground},
    };
    for (const auto& [x, y, color] : cases) EXPECT_EQ(Pixel(sheet, x, y), color) << x << ", " << y;

    // A second group starts a row of its own, though the first left room in its row; the sheet is as wide as its
    // widest row.
    const Bitmap grouped = Tile({{Plain(4, 6, red)}, {Plain(4, 2, blue)}}, layout);
    ASSERT_EQ(grouped.size, engine::IVec2(8, 14));
    EXPECT_EQ(Pixel(grouped, 2, 10), blue);
}

TEST(Sheet, AShrunkPictureAveragesWhatEachPixelCoversAndKeepsItsShape) {
    // Black, white and black columns, two rows high, into two pixels: each covers one and a half columns.
    constexpr Color32 black{0, 0, 0, 255};
    constexpr Color32 white{255, 255, 255, 255};
    const Bitmap stripes{{3, 2}, {black, white, black, black, white, black}};
    const Bitmap sheet = Tile({{stripes}}, {.columns = 1, .tileWidth = 2, .gutter = 0});

    ASSERT_EQ(sheet.size, engine::IVec2(2, 1));
    EXPECT_EQ(Pixel(sheet, 0, 0), (Color32{85, 85, 85, 255}));
    EXPECT_EQ(Pixel(sheet, 1, 0), (Color32{85, 85, 85, 255}));

    // A phone's picture grows to the tile's width, as tall as its shape asks.
    const Bitmap grown = Tile({{Plain(2, 5, red)}}, {.columns = 3, .tileWidth = 4, .gutter = 1});
    EXPECT_EQ(grown.size, engine::IVec2(6, 12));
    EXPECT_EQ(Pixel(grown, 4, 10), red);
}

TEST(Sheet, RefusesNothingToLayOutAndAnEmptyPicture) {
    EXPECT_THROW(Tile({}, {}), std::invalid_argument);
    EXPECT_THROW(Tile({{}, {}}, {}), std::invalid_argument);
    EXPECT_THROW(Tile({{Plain(0, 0, red)}}, {}), std::invalid_argument);
    EXPECT_THROW(Tile({{Plain(1, 1, red)}}, {.columns = 0}), std::invalid_argument);
}

}  // namespace
}  // namespace tarnline::drive
