/*
 * Draws small SVG files, bakes them into sheets and textures, and compares pixels, JSON entries
 * and error texts with values worked out by hand. Draw writes into the art folder, Bake runs the
 * plan that it is given, and Load reads the result from the assets folder, so a test must call
 * them in that order. The fixture supplies the palette. One test skips the files and gives a mesh
 * straight to the rasteriser.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Files.h"
#include "bake/Workshop.h"
#include "bake/pictures/Pictures.h"
#include "bake/pictures/Rasteriser.h"
#include "bake/pictures/Surface.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
// The palette's #102030 in decimal.
constexpr Pixel ink{16, 32, 48, 255};

class Pictures : public Workshop {
protected:
    Pictures() { WriteFile(folders.content / "palette.yaml", "red: \"#ff0000\"\nink: \"#102030\"\n"); }

    void Draw(const std::string& file, std::string_view attributes, std::string_view body) {
        WriteFile(folders.art / file, fmt::format("<svg {}>\n{}\n</svg>", attributes, body));
    }

    Picture Load(const std::string& file) { return ToPicture(*Surface(IMG_Load((folders.assets / file).c_str()))); }
};

TEST_F(Pictures, EverySpriteLiesWhereItsAtlasSaysAndIsPaddedWithItsOwnEdge) {
    constexpr int count = 30;
    // Sprite 5 is 15 by 55 units, so 30 by 110 pixels at a scale of 2. Its blue value is its own
    // index, which tells whose colour a pixel of the sheet has.
    for (int index = 0; index < count; ++index) {
        Draw(fmt::format("pictures/kit/more/s{}.svg", index),
             fmt::format(R"(viewBox="0 0 {} {}" data-scale="2" data-border="1 2 3 4")", 10 + index, 60 - index),
             fmt::format(R"(<rect width="99" height="99" fill="#0000{:02x}"/>)", index));
    }
    ASSERT_THAT(Bake(PlanAtlases).errors, IsEmpty());

    const Picture sheet = Load("atlases/kit.png");
    const auto sprites = nlohmann::json::parse(ReadFile(folders.assets / "atlases/kit.json"))["sprites"];
    for (int index = 0; index < count; ++index) {
        const auto& sprite = sprites.at(fmt::format("s{}", index));
        const auto [left, top, width, height] = sprite["rect"].get<std::array<int, 4>>();
        EXPECT_EQ(std::pair(width, height), std::pair(20 + 2 * index, 120 - 2 * index));
        EXPECT_EQ(sprite["border"], "[2, 4, 6, 8]"_json);
        EXPECT_EQ(sprite["pixelsPerUnit"], 2);
        // Reads two pixels beyond the rect on each side, where a neighbour's colour would show
        // another index.
        for (int y = top - 2; y < top + height + 2; ++y) {
            for (int x = left - 2; x < left + width + 2; ++x) ASSERT_EQ(sheet.At(x, y).b, index);
        }
    }

    const std::string first = ReadFile(folders.assets / "atlases/kit.png");
    const std::size_t newCode = 2;
    // A new code number forces one more bake, and the bytes must not change.
    EXPECT_EQ(Bake(PlanAtlases, newCode).baked, 1);
    EXPECT_EQ(ReadFile(folders.assets / "atlases/kit.png"), first);
}

TEST_F(Pictures, ASpriteIsMarkedSolidOnlyWhenItIsOpaqueAllThroughWithinItsBorder) {
    // A frame of 8 by 8 with a hole of 2 by 2 in its middle, and a rim of 1 all round that is not drawn.
    const std::string frame = R"(<path d="M1 1h6v6h-6z M3 3v2h2v-2z" fill="#ff0000" fill-rule="evenodd"/>)";
    // The frame covers 1 to 7 with a hole from 3 to 5. Borders of 3 leave just the hole, 1 1 6 6
    // leaves a unit square on the frame, and a single 0 lets the undrawn rim into the middle.
    const struct {
        std::string_view name;
        std::string_view border;
        bool solid;
    } cases[] = {
        {"middle-inside-the-hole", R"(data-border="3 3 3 3")", false},
        {"middle-on-the-frame", R"(data-border="1 1 6 6")", true},
        {"rim-within-the-middle", R"(data-border="0 1 1 1")", false},
        {"whole-with-its-hole", "", false},
    };
    for (const auto& [name, border, solid] : cases) {
        Draw(fmt::format("pictures/kit/{}.svg", name), fmt::format(R"(viewBox="0 0 8 8" {})", border), frame);
    }
    Draw("pictures/kit/full.svg", R"(viewBox="0 0 8 8")", R"(<rect width="8" height="8" fill="#ff0000"/>)");
    ASSERT_THAT(Bake(PlanAtlases).errors, IsEmpty());

    const auto sprites = nlohmann::json::parse(ReadFile(folders.assets / "atlases/kit.json"))["sprites"];
    for (const auto& [name, border, solid] : cases) {
        EXPECT_EQ(sprites.at(std::string(name)).value("solid", false), solid) << name;
    }
    EXPECT_TRUE(sprites.at("full").value("solid", false));
}

TEST_F(Pictures, ASharedShapeTakesTheColoursOfEachUseAndFollowsThePalette) {
    // The gradient names --face without giving it a value. Each use sets its own, so one shape
    // yields two colours.
    Draw("shared.svg", "", R"svg(<defs>
        <linearGradient id="coat">
          <stop offset="0" stop-color="var(--face)"/><stop offset="1" stop-color="var(--face)"/>
        </linearGradient>
        <rect id="tile" width="8" height="8" fill="url(#coat)"/></defs>)svg");
    Draw("textures/deep/pair.svg", R"(viewBox="0 0 24 8")",
         R"svg(<use href="#tile" style="--face: var(--red)"/><use href="#tile" x="8" style="--face: #0000ff"/>)svg");
    ASSERT_THAT(Bake(PlanTextures).errors, IsEmpty());

    const Picture pair = Load("textures/deep/pair.png");
    EXPECT_EQ(pair.At(4, 4), red);
    EXPECT_EQ(pair.At(12, 4), blue);
    EXPECT_EQ(pair.At(23, 4), (Pixel{0, 0, 255, 0})) << "clear pixels take their neighbour's colour";

    // Only the palette changes here, so the new colour shows that the bake follows it though no
    // drawing was touched.
    WriteFile(folders.content / "palette.yaml", "red: \"#0000ff\"\n");
    Bake(PlanTextures);
    EXPECT_EQ(Load("textures/deep/pair.png").At(4, 4), blue);
}

TEST_F(Pictures, AnOutlineSurroundsTheShapeAndHangsLowerBeneathIt) {
    Draw("textures/icon.svg", R"(viewBox="0 0 30 30" data-outline="3 2")",
         R"(<rect x="10" y="10" width="10" height="10" fill="#ff0000"/>)");
    ASSERT_THAT(Bake(PlanTextures).errors, IsEmpty());

    // The shape covers 10 to 19. An outline of 3 puts ink on rows 7 to 9 above it, and the further
    // 2 beneath stretch it over rows 20 to 24.
    const Picture icon = Load("textures/icon.png");
    EXPECT_EQ(icon.At(15, 6).a, 0);
    EXPECT_EQ(icon.At(15, 7), ink);
    EXPECT_EQ(icon.At(15, 10), red);
    EXPECT_EQ(icon.At(15, 24), ink);
    EXPECT_EQ(icon.At(15, 25).a, 0);
    EXPECT_EQ(icon.At(7, 7).a, 0) << "corners are round";
}

TEST(Rasteriser, ShowsTheNearestFrontWithASoftEdge) {
    const auto wall = [](float right, float top, float depth, Color color) {
        Mesh mesh;
        mesh.AddQuad({0, 0, depth}, {0, top, depth}, {right, top, depth}, {right, 0, depth});
        return mesh.Paint("any", color);
    };
    // Red stands in front of blue. The white wall is nearest of all but flipped, so it shows its
    // back and must not be drawn.
    Mesh scene = wall(2, 2, 1, Color(1, 0, 0));
    scene.Append(wall(4.3f, 4, 2, Color(0, 0, 1))).Append(wall(99, 99, 0, Color::white).Flip());

    const Picture picture = Rasterise(scene, 6, 4, [](const Triangle&, const Vertex& point) {
        return Vec3(point.color.r, point.color.g, point.color.b);
    });
    EXPECT_EQ(picture.At(1, 3), red) << "rows count from the top";
    EXPECT_EQ(picture.At(1, 1), blue);
    // The blue wall ends at 4.3, inside this pixel. The colour stays whole and the alpha drops to
    // a third, 255 / 3 = 85.
    EXPECT_EQ(picture.At(4, 1), (Pixel{0, 0, 255, 85}));
    EXPECT_EQ(picture.At(5, 1).a, 0);
}

TEST_F(Pictures, AMistakeIsNamedWithItsFileAndLine) {
    const struct {
        std::string_view attributes;
        std::string_view body;
        std::string_view error;
    } cases[] = {
        {R"(viewBox="0 0 8 8")", "<g>\n<text>A</text></g>", "bad.svg:3: <text> needs a font-size"},
        {R"(viewBox="0 0 8 8")", "<mask/>", "bad.svg:2: <mask> cannot be baked"},
        {R"(viewBox="0 0 8 8")", R"svg(<rect fill="var(--teal)"/>)svg", "bad.svg:2: '--teal'"},
        {R"(viewBox="0 0 8 8")", R"svg(<rect fill="url(#lost)"/>)svg", "bad.svg:2: there is no '#lost'"},
        {R"(viewBox="0 0 8 8")", R"(<g id="a"><use href="#a"/></g>)", "bad.svg:2: this shape uses itself"},
        {R"(viewBox="0 0 8 8")", R"svg(<g id="a" fill="url(#a)"/>)svg", "bad.svg:2: a gradient needs two stops"},
        {R"(viewBox="0 0 8 8")", "<g>", "bad.svg:3:"},
        {R"(viewBox="0 0 8 8" data-border="1 2")", "", "bad.svg:1: data-border takes 4"},
        {R"(viewBox="0 0 8 8" data-border="4 0 4 0")", "", "bad.svg:1: data-border leaves no middle"},
        {"", "", "bad.svg:1: needs a viewBox"},
        {R"(viewBox="0 0 2000 8")", "", "kit: does not fit"},
    };
    for (const auto& [attributes, body, error] : cases) {
        // Each case overwrites the same drawing, so no earlier fault remains. One matcher in
        // ElementsAre also demands exactly one error.
        Draw("pictures/kit/bad.svg", attributes, body);
        EXPECT_THAT(Bake(PlanAtlases).errors, ElementsAre(HasSubstr(std::string(error))));
    }
}

}  // namespace
}  // namespace bake
