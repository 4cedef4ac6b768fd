/*
 * Measures blocks of text set straight from a string, a format and a box, with no scene opened.
 * Most widths are compared with other measured widths, so few expectations depend on the font's
 * own numbers. The last test checks the distance map of a plain square.
 */
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/text/DistanceMap.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

class TextTest : public InterfaceTest {
protected:
    // A side of zero in the box sets no limit, so the default box gives the text's natural size.
    static TextBlock Set(std::string_view text, TextFormat format = {}, Vec2 box = {}) {
        TextBlock block;
        block.Set(text, format, box);
        return block;
    }
    static float Width(std::string_view text, TextFormat format = {}) { return Set(text, format).Size().x; }
};

TEST_F(TextTest, MeasuresLettersAndNotBytesOrTags) {
    EXPECT_EQ(Width(""), 0);
    EXPECT_NEAR(Width("é"), Width("e"), 0.1f);
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1) << "the pair is kerned";
    EXPECT_LT(Width("111"), Width("000"));
    EXPECT_FLOAT_EQ(Width("111", {.tabular = true}), Width("000", {.tabular = true}));
    EXPECT_NEAR(Width("H<color=#FF831E>H<color=amber>H</color>H</color>H"), Width("HHHHH"), 0.01f);
    // A tag with an unknown colour is kept as letters, which take up room.
    EXPECT_GT(Width("<color=nonsense>H"), 5 * Width("H"));
    EXPECT_GT(Width("\xff<color="), 0);
}

TEST_F(TextTest, WrapsAtSpacesAndCutsOnlyAWordThatIsTooLong) {
    const TextFormat wrapping{.size = 10, .wrap = true, .shrink = false};
    const float two = Width("HH HH", wrapping);
    // A line has room for four letters and a space, so nine letters are cut into 4 + 4 + 1. Spaces
    // at the end do not count, but the empty line between two breaks does.
    const std::pair<const char*, int> cases[] = {{"HH HH", 1},     {"HH HH   ", 1}, {"HH HH HH", 2},
                                                 {"H HHH HHH", 2}, {"HH\n\nHH", 3}, {"HHHHHHHHH", 3}};
    for (const auto& [text, lines] : cases) {
        const TextBlock block = Set(text, wrapping, {two, 0});
        EXPECT_EQ(block.LineCount(), lines) << text;
        EXPECT_LE(block.Size().x, two + 0.01f) << text;
        EXPECT_FLOAT_EQ(block.Size().y, 10 + 12.0f * static_cast<float>(lines - 1)) << text;
    }
}

TEST_F(TextTest, ShrinksNoMoreThanItsBoxNeeds) {
    const float full = Width("999.99M");
    EXPECT_EQ(Set("999.99M", {}, {full, 36}).FontSize(), 36);
    EXPECT_NEAR(Set("999.99M", {}, {full / 2, 36}).FontSize(), 18, 0.01f);
    EXPECT_NEAR(Set("999.99M", {}, {full, 12}).FontSize(), 12, 0.01f);
    // The minimum size wins over the box, which the text then overflows.
    EXPECT_EQ(Set("999.99M", {.minSize = 20}, {5, 36}).FontSize(), 20);

    // Two lines of 1.2 ems' spacing are 2.2 ems high.
    const TextBlock twoLines = Set("HH HH", {.wrap = true}, {Width("HH"), 55});
    // 55 / 2.2 = 25, and at that size the text is still too wide for one line.
    EXPECT_EQ(twoLines.LineCount(), 2);
    EXPECT_NEAR(twoLines.FontSize(), 25, 0.3f);
    EXPECT_EQ(Set("HHHH", {.wrap = true}, {Width("HH"), 500}).LineCount(), 1) << "it shrinks before it cuts a word";
}

TEST(DistanceMapTest, HoldsTheSignedDistanceToTheOutline) {
    const Edge square[] = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}};
    const DistanceMap map(square, 2);
    ASSERT_EQ(map.size, IVec2(14));
    EXPECT_EQ(map.origin, IVec2(-2));
    // Pixel centres lie at -1.5, -0.5, 0.5 and so on along the row. A level is 127.5 + 63.75 *
    // distance, positive inside and capped at 255: -1.5 gives 32 and 0.5 gives 159.
    EXPECT_THAT(std::span(map.levels).subspan(7 * 14, 14),
                testing::ElementsAre(32, 96, 159, 223, 255, 255, 255, 255, 255, 255, 223, 159, 96, 32));
}

}  // namespace
}  // namespace engine
