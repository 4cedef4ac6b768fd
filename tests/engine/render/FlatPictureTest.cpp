#include <set>
#include <thread>

#include "PictureTest.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

class Sketch : public ScreenFlat {
public:
    explicit Sketch(std::function<void(FlatBatch&)> draw, int order = 0) : draw(std::move(draw)), order(order) {
        SetDrawn(true);
    }
    int DrawOrder() const override { return order; }
    void Draw(FlatBatch& batch) override { draw(batch); }

private:
    std::function<void(FlatBatch&)> draw;
    int order;
};

void AddRect(FlatBatch& batch, const FlatStyle& style, Rect rect, Color color = {}, const Sprite* sprite = nullptr) {
    const auto corner = [&](Vec2 fraction) {
        return FlatVertex{{rect.min + rect.Size() * fraction, 0}, sprite ? sprite->Uv(fraction) : fraction, color};
    };
    batch.SetStyle(style);
    batch.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

using FlatPicture = PictureTest;
constexpr Rect wholeScreen{{0, 0}, {100, 100}};

TEST_F(FlatPicture, ASpriteStandsUprightAndAClipCutsItWithoutSquashing) {
    const Color32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    Mount("atlases/ui.png", EncodePng({{1, 6}, {blue, red, red, red, green, green}}));
    Mount("atlases/ui.json", R"({"sprites": {"flag": {"rect": [0, 2, 1, 4], "pixelsPerUnit": 2}}})");
    const Handle<Sprite> flag = Resources::Load<Sprite>("ui/flag");
    EXPECT_EQ(flag->size, Vec2(0.5f, 2));

    const Sketch sketch([&](FlatBatch& batch) {
        AddRect(batch, {.texture = flag->texture.Get(), .clip = Rect{{20, 30}, {60, 200}}}, wholeScreen, {},
                flag.Get());
    });
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At({20, 30}), IsColor(0, 255, 0));
    EXPECT_THAT(picture.At({59, 63}), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At({59, 99}), IsColor(255, 0, 0));
    for (IVec2 outside : {IVec2(19, 50), IVec2(60, 50), IVec2(40, 29)}) {
        EXPECT_THAT(picture.At(outside), IsColor(0, 0, 0));
    }
}

// On the screen a draw call has one texture, so that it samples one texture a fragment; what does not overlap is
// gathered by texture, and only what overlaps keeps its order.
TEST_F(FlatPicture, TheScreenGathersWhatDoesNotOverlapIntoOneDrawCallForEachTexture) {
    std::vector<Handle<Texture>> textures;
    for (uint8_t i = 0; i < 3; ++i) {
        Mount(fmt::format("textures/{}.png", i), EncodePng({{1, 1}, {{static_cast<uint8_t>(50 + 40 * i), 0, 0}}}));
        textures.push_back(Resources::Load<Texture>(std::to_string(i)));
    }
    int used = 1;
    const Sketch glow(
        [](FlatBatch& batch) {
            AddRect(batch, {.blend = BlendMode::Additive}, wholeScreen, {0, 1, 0, 0.5f});
        },
        1);
    const Sketch stripes([&](FlatBatch& batch) {
        for (int i = 0; i < 10; ++i) AddRect(batch, {textures[i % used].Get()}, {{i * 10, 0}, {i * 10 + 10, 100}});
    });
    for (; used <= std::ssize(textures); ++used) {
        // Each picture with a list of its own: one that stays as it was would be kept apart.
        list = DrawList();
        const Bitmap picture = Picture();
        for (int i = 0; i < 10; ++i) EXPECT_THAT(picture.At({i * 10 + 5, 50}), IsColor(50 + 40 * (i % used), 128, 0));
        // The glow lies over every stripe, so it comes after them all, in a call of its own.
        ASSERT_EQ(list.ScreenRuns().size(), used + 1u);
        for (int run = 0; run < used; ++run) {
            EXPECT_EQ(list.ScreenRuns()[run].texture, textures[run].Get());
        }
        EXPECT_EQ(list.ScreenRuns().back().texture, nullptr);
    }
}

TEST_F(FlatPicture, WhatOverlapsOnTheScreenIsDrawnInTheOrderGiven) {
    Mount("textures/red.png", EncodePng({{1, 1}, {{255, 0, 0}}}));
    Mount("textures/blue.png", EncodePng({{1, 1}, {{0, 0, 255}}}));
    const Handle<Texture> red = Resources::Load<Texture>("red");
    const Handle<Texture> blue = Resources::Load<Texture>("blue");
    const Color half{1, 1, 1, 0.5f};
    // Red, half blue over its right side, half red over the blue's right side; and apart, a red that may join the
    // first call.
    const Sketch sketch([&](FlatBatch& batch) {
        AddRect(batch, {red.Get()}, {{0, 0}, {60, 50}});
        AddRect(batch, {blue.Get()}, {{30, 0}, {90, 50}}, half);
        AddRect(batch, {red.Get()}, {{60, 0}, {100, 50}}, half);
        AddRect(batch, {red.Get()}, {{0, 60}, {100, 100}}, half);
        AddRect(batch, {red.Get()}, {{0, 80}, {100, 100}}, half);
    });
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At({10, 25}), IsColor(255, 0, 0));
    EXPECT_THAT(picture.At({45, 25}), IsColor(128, 0, 128));
    EXPECT_THAT(picture.At({75, 25}), IsColor(128, 0, 64));
    EXPECT_THAT(picture.At({95, 25}), IsColor(128, 0, 0));
    EXPECT_THAT(picture.At({50, 70}), IsColor(128, 0, 0));
    EXPECT_THAT(picture.At({50, 90}), IsColor(191, 0, 0));
    ASSERT_EQ(list.ScreenRuns().size(), 3u);
    EXPECT_EQ(list.ScreenRuns()[0].texture, red.Get());
    EXPECT_EQ(list.ScreenRuns()[0].indexCount, 3 * 6u) << "the apart reds join the first red";
    EXPECT_EQ(list.ScreenRuns()[1].texture, blue.Get());
    EXPECT_EQ(list.ScreenRuns()[2].texture, red.Get());
}

TEST_F(FlatPicture, ADistanceFieldHasCrispEdgesAndAnOutlineAndFollowsWrites) {
    // The distance grows by 0.01 a pixel, from left to right.
    std::vector<uint8_t> ramp(100);
    for (int x = 0; x < 100; ++x) ramp[x] = static_cast<uint8_t>(std::lround((x + 0.5) * 2.55));
    const std::unique_ptr<Texture> mask = Texture::MakeMask({100, 1});
    const Sketch sketch([&](FlatBatch& batch) {
        const DistanceField field{.outlineColor = {0, 0, 1}, .outlineWidth = 0.2f};
        AddRect(batch, {.texture = mask.get(), .field = field}, wholeScreen, {1, 0, 0});
    });
    EXPECT_THAT(Picture().At({80, 50}), IsColor(0, 0, 0));

    mask->WriteAlpha({0, 0}, {100, 1}, ramp);
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At({28, 50}), IsColor(0, 0, 0));
    EXPECT_THAT(picture.At({31, 50}), IsColor(0, 0, 255));
    EXPECT_THAT(picture.At({48, 50}), IsColor(0, 0, 255));
    EXPECT_THAT(picture.At({51, 50}), IsColor(255, 0, 0));
}

TEST_F(FlatPicture, APictureThatIsDamagedInsideIsNamedOnceAndDrawnWhite) {
    std::string png = EncodePng({{8, 8}, std::vector<Color32>(64, {255, 0, 0})});
    png.replace(png.find("IDAT") + 4, 8, "nonsense");
    Mount("textures/torn.png", png);
    const Handle<Texture> torn = Resources::Load<Texture>("torn");
    const Sketch sketch([&](FlatBatch& batch) { AddRect(batch, {torn.Get()}, wholeScreen); });
    Picture();
    EXPECT_THAT(Picture().At(middle), IsColor(255, 255, 255));
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("textures/torn.png")));
}

TEST_F(FlatPicture, AnAtlasLeftUndrawnIsLetGoAndDecodedAgainAheadOfItsNextPicture) {
    Mount("textures/red.png", EncodePng({{2, 2}, std::vector<Color32>(4, {255, 0, 0})}));
    const Handle<Texture> red = Resources::Load<Texture>("red");
    bool shown = true;
    const Sketch sketch([&](FlatBatch& batch) {
        if (shown) AddRect(batch, {red.Get()}, wholeScreen);
    });
    EXPECT_THAT(Picture().At(middle), IsColor(255, 0, 0));
    // Two levels of four bytes a pixel.
    EXPECT_EQ(graphics.TextureBytes(), (4 + 1) * 4);

    shown = false;
    const auto drawFor = [&](int pictures) {
        for (int picture = 0; picture < pictures; ++picture) {
            list.Build(size);
            graphics.Submit(list);
        }
    };
    drawFor(60);
    EXPECT_EQ(graphics.TextureBytes(), (4 + 1) * 4) << "a moment away keeps it";
    drawFor(100);
    EXPECT_EQ(graphics.TextureBytes(), 0);

    shown = true;
    list.Build(size);
    bool ready = graphics.Prepare(list);
    EXPECT_FALSE(ready);
    for (int tries = 0; !ready && tries < 1000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ready = graphics.Prepare(list);
    }
    EXPECT_TRUE(ready);
    EXPECT_EQ(graphics.TextureBytes(), (4 + 1) * 4) << "sent before the picture that needs it";
    EXPECT_THAT(Picture().At(middle), IsColor(255, 0, 0));
}

TEST_F(FlatPicture, ALargePictureTakesThePlaceOfOneThatIsNoLongerDrawn) {
    // Each with its mip levels takes more than half of what the graphics side keeps.
    constexpr IVec2 large{3000, 1500};
    const auto paint = [&](std::string name, Color32 color) {
        Mount("textures/" + name + ".png", EncodePng({large, std::vector<Color32>(large.x * large.y, color)}));
        return Resources::Load<Texture>(name);
    };
    const Handle<Texture> red = paint("red", {255, 0, 0});
    const Handle<Texture> blue = paint("blue", {0, 0, 255});
    std::vector<const Texture*> drawn = {red.Get()};
    const Sketch sketch([&](FlatBatch& batch) {
        for (size_t i = 0; i < drawn.size(); ++i) {
            const float left = wholeScreen.Size().x * static_cast<float>(i) / static_cast<float>(drawn.size());
            AddRect(batch, {drawn[i]}, {{left, 0}, {left + wholeScreen.Size().x / drawn.size(), 100}});
        }
    });
    EXPECT_THAT(Picture().At(middle), IsColor(255, 0, 0));
    const size_t one = graphics.TextureBytes();

    drawn = {blue.Get()};
    EXPECT_THAT(Picture().At(middle), IsColor(0, 0, 255));
    EXPECT_EQ(graphics.TextureBytes(), one);

    // Both in one picture are both kept, whatever the budget.
    drawn = {red.Get(), blue.Get()};
    const Bitmap both = Picture();
    EXPECT_THAT(both.At({25, 50}), IsColor(255, 0, 0));
    EXPECT_THAT(both.At({75, 50}), IsColor(0, 0, 255));
    EXPECT_EQ(graphics.TextureBytes(), 2 * one);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What stays as it was is drawn once and laid under what moves: every picture is the one that a list without a memory
// of its last picture draws, as a moving bar crosses a still panel, a label lies over the bar, and the panel changes.
TEST_F(FlatPicture, WhatStaysTheSameIsKeptAndLaidUnderWhatMoves) {
    // Over grey, so that a patch laid where it no longer belongs shows.
    OpenScene("- {name: Eye, components: {Camera: {clear: Color, background: [0.5, 0.5, 0.5, 1]}}}");
    int frame = 0;
    Color panel{0.2f, 0.3f, 0.8f, 1};
    Rect panelRect{{10, 10}, {90, 60}};
    const Sketch sketch([&](FlatBatch& batch) {
        AddRect(batch, {}, panelRect, panel);
        batch.AddCover({panelRect.min + 2.0f, panelRect.max - 2.0f});
        // The bar is opaque, and hides the panel beneath it with a cover of its own.
        AddRect(batch, {}, {{20, 20}, {20.0f + 7.3f * static_cast<float>(frame), 30}}, {1, 0.5f, 0, 1});
        batch.AddCover({{20, 20}, {20.0f + 7.3f * static_cast<float>(frame), 30}});
        AddRect(batch, {}, {{15, 25}, {60, 40}}, {1, 1, 1, 0.5f});
        AddRect(batch, {.blend = BlendMode::Additive}, {{40, 70}, {95, 95}}, {0, 0.6f, 0, 0.7f});
        // A cover narrower than the squares that the kept part is laid in.
        AddRect(batch, {}, {{2, 70}, {9, 98}}, {0.9f, 0.9f, 0.1f, 1});
        batch.AddCover({{3, 71}, {8, 97}});
    });
    uint64_t lastKey = 0;
    for (frame = 1; frame <= 6; ++frame) {
        // The panel changes, and shrinks from where it was kept.
        if (frame == 5) {
            panel = {0.8f, 0.2f, 0.2f, 1};
            panelRect.max.x = 60;
        }
        const Bitmap kept = Picture();
        const uint64_t key = list.Flats().StillKey();
        const size_t stillRuns = list.StillRuns().size();
        DrawList fresh;
        fresh.Build(size);
        const Bitmap whole = graphics.Capture(fresh, 0);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                ASSERT_THAT(kept.At({x, y}), IsColor(whole.At({x, y}).r, whole.At({x, y}).g, whole.At({x, y}).b))
                    << "frame " << frame << " at " << x << ", " << y;
            }
        }
        // The label lies over the moving bar, and so moves with it. The panel and the glow apart from it are still, but
        // in the first picture, and the panel in the one after it changed.
        EXPECT_EQ(key != 0, frame != 1) << frame;
        // While nothing still changes, what is kept is not drawn anew.
        if (frame == 3 || frame == 4) EXPECT_EQ(key, lastKey) << frame;
        lastKey = key;
        EXPECT_EQ(stillRuns, frame == 1 ? 0u : 1u) << frame;
        Bounds patches;
        const FlatBatch::Run& patchRun = list.Flats().StillPatches();
        for (uint32_t index : list.Flats().Indices().subspan(patchRun.firstIndex, patchRun.indexCount)) {
            patches.Include(list.Flats().Vertices()[index].position);
        }
        if (frame == 5) EXPECT_GE(patches.min.y, 64) << "the changed panel is not kept";
        if (frame != 1 && frame != 5) EXPECT_LE(patches.min.y, 10);
    }
    // What is kept follows the screen to another size and back.
    for (const IVec2 screen : {IVec2(120, 90), IVec2(120, 90), size}) {
        list.Build(screen);
        const Bitmap kept = graphics.Capture(list, 0);
        DrawList fresh;
        fresh.Build(screen);
        const Bitmap whole = graphics.Capture(fresh, 0);
        ASSERT_EQ(kept.size, screen);
        for (int y = 0; y < screen.y; ++y) {
            for (int x = 0; x < screen.x; ++x) {
                ASSERT_THAT(kept.At({x, y}), IsColor(whole.At({x, y}).r, whole.At({x, y}).g, whole.At({x, y}).b))
                    << screen.x << "x" << screen.y << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// The key of one quad once it has stayed for a picture.
uint64_t KeyOf(FlatBatch& batch, const FlatStyle& style, Color color) {
    for (int picture = 0; picture < 2; ++picture) {
        batch.Clear();
        batch.BeginScreen();
        AddRect(batch, style, {{10, 10}, {90, 90}}, color);
        batch.EndScreen({100, 100});
    }
    return batch.StillKey();
}

// A piece that changes in one channel by one level, or only in how it blends, never looks as it did: a key alike would
// leave the old picture on the screen.
TEST(StillPieces, ThoseThatDifferInOneChannelOrInTheirBlendLookApart) {
    FlatBatch batch;
    std::set<uint64_t> alphas, blues;
    for (int level = 1; level < 256; ++level) {
        alphas.insert(KeyOf(batch, {}, {0.2f, 0.3f, 0.8f, static_cast<float>(level) / 255}));
        blues.insert(KeyOf(batch, {}, {0.2f, 0.3f, static_cast<float>(level) / 255, 1}));
    }
    EXPECT_EQ(alphas.size(), 255u);
    EXPECT_EQ(blues.size(), 255u);
    const Color color{0.2f, 0.3f, 0.8f, 1};
    const uint64_t plain = KeyOf(batch, {}, color);
    EXPECT_NE(KeyOf(batch, {.grey = true}, color), plain);
    EXPECT_NE(KeyOf(batch, {.blend = BlendMode::Additive}, color), plain);
}

// A kept panel that changes its alpha in one step shows the new one at once, whatever the step.
TEST_F(FlatPicture, AKeptPanelThatChangesInOneStepShowsTheChangeAtOnce) {
    Color color{0.2f, 0.9f, 0.8f, 1};
    const Sketch sketch([&](FlatBatch& batch) { AddRect(batch, {}, {{10, 10}, {90, 90}}, color); });
    for (const float alpha : {7.0f, 19.0f, 127.0f, 231.0f, 254.0f}) {
        color.a = 1;
        Picture();
        Picture();
        color.a = alpha / 255;
        const Bitmap kept = Picture();
        DrawList fresh;
        fresh.Build(size);
        const Color32 drawn = graphics.Capture(fresh, 0).At(middle);
        EXPECT_THAT(kept.At(middle), IsColor(drawn.r, drawn.g, drawn.b)) << "alpha " << alpha;
    }
}

// The textures of what is kept are shown in every picture, though drawn in few, and are not let go as idle: a picture
// would wait for them to be decoded again.
TEST_F(FlatPicture, WhatIsKeptKeepsItsTexturesAtHand) {
    Mount("textures/red.png", EncodePng({{2, 2}, std::vector<Color32>(4, {255, 0, 0})}));
    const Handle<Texture> red = Resources::Load<Texture>("red");
    const Sketch sketch([&](FlatBatch& batch) { AddRect(batch, {red.Get()}, {{10, 10}, {90, 90}}); });
    int ready = 0;
    for (int picture = 0; picture < 400; ++picture) {
        list.Build(size);
        if (!graphics.Prepare(list)) {
            ASSERT_EQ(ready, 0) << "a picture waits, after " << ready << " were drawn";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        graphics.Submit(list);
        ++ready;
    }
    EXPECT_GT(list.Flats().StillKey(), 0u);
    EXPECT_GT(graphics.TextureBytes(), 0u);
}

}  // namespace
}  // namespace engine
