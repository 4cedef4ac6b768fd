/*
 * Renders interface trees for an off-screen window of 400 by 800 pixels and checks the pixels. A
 * test opens a canvas from scene text, Picture builds the draw list from the state at that moment
 * and captures it, and Extent turns a colour into a box to compare. A canvas unit covers two
 * pixels, and y runs upwards. The list lives as long as the fixture, so a picture may reuse parts
 * of the one before.
 */
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color32 black{0, 0, 0, 255};
constexpr Color32 white{255, 255, 255, 255};
constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

class InterfaceDrawingTest : public InterfaceTest {
protected:
    // The ground comes first and so lies beneath the rest. It makes uncovered pixels exactly
    // black, which keeps Extent's exact match to the shapes under test.
    void OpenOnBlack(const std::string& children) {
        OpenCanvas("{name: Ground, components: {Image: {color: black}}}, " + children);
    }
    Bitmap Picture() {
        list.Build(Screen::Size());
        return graphics.Capture(list, 1);
    }
    /// The box around the pixels of exactly that colour.
    static Rect Extent(const Bitmap& picture, Color32 color) {
        // Starts inside out, so that the first match sets both corners; without a match it stays
        // inside out. The upper corner is one past the pixel: a lone pixel at 3 spans 3 to 4.
        Rect extent{Vec2(infinity), Vec2(-infinity)};
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (picture.At({x, y}) != color) continue;
                extent = {glm::min(extent.min, Vec2(x, y)), glm::max(extent.max, Vec2(x + 1, y + 1))};
            }
        }
        return extent;
    }

    Window window{{.title = "", .size = IVec2(400, 800), .offScreen = true}};
    Graphics graphics;
    DrawList list;
};

TEST_F(InterfaceDrawingTest, GroupsMultiplyMasksClipAndAHiddenScreenDrawsNothing) {
    OpenOnBlack(R"({name: Outer, rect: {anchor: top, size: 50}, components: {CanvasGroup: {alpha: 0.5}},
            children: [{name: Inner, components: {CanvasGroup: {alpha: 0.5}, Image: {}}}]},
        {name: Mask, rect: {size: [50, 20]}, components: {RectMask: {}},
            children: [{name: Large, rect: {size: 90}, components: {Image: {color: "#ff0000"}}}]},
        {name: Hidden, components: {CanvasGroup: {alpha: 0}}, children: [{name: Words, components: {Text: {text: H}}}]})");
    const Bitmap picture = Picture();
    // White at 0.5 * 0.5 on black is 255 / 4, about 64.
    EXPECT_NEAR(picture.At({200, 750}).r, 64, 1);
    EXPECT_THAT(Extent(picture, red), Spans(150, 380, 250, 420));
    // Text would need a distance field, so its absence shows that the hidden words were not drawn.
    EXPECT_FALSE(list.ScreenRuns().front().hasField);
}

TEST_F(InterfaceDrawingTest, FillsGrowTheWayTheyAreTold) {
    OpenOnBlack("{name: Bar, rect: {size: 100}, components: {Image: {fillAmount: 0.25}}}");
    const Handle<Image> bar = Named<Image>("Bar");
    const auto filled = [&](Fill fill, bool reversed, float origin = 0) {
        bar->fill = fill;
        bar->fillReversed = reversed;
        bar->fillOrigin = origin;
        return Extent(Picture(), white);
    };
    // The whole bar covers 100 to 300 by 300 to 500, and a quarter is 50 pixels of a side, or one
    // quadrant for a radial fill. The radial fill starts at the top and goes clockwise, or the
    // other way when reversed, and an origin of 180 starts it at the bottom.
    EXPECT_THAT(filled(Fill::Horizontal, false), Spans(100, 300, 150, 500));
    EXPECT_THAT(filled(Fill::Vertical, true), Spans(100, 450, 300, 500));
    EXPECT_THAT(filled(Fill::Radial, false), Spans(200, 400, 300, 500));
    EXPECT_THAT(filled(Fill::Radial, true), Spans(100, 400, 200, 500));
    EXPECT_THAT(filled(Fill::Radial, false, 180), Spans(100, 300, 200, 400));
}

TEST_F(InterfaceDrawingTest, TextIsCentredOutlinedAndTaggedAndOnlyItsDrawCallReadsADistanceField) {
    // The coin is tinted grey so that it adds no pure white to what Extent finds for the first
    // letter.
    OpenOnBlack(R"({name: Words, components: {Text: {text: "H<color=#ff0000>H</color>", size: 100,
        outline: 0.1, outlineColor: "#0000ff"}}},
        {name: Coin, rect: {anchor: top, size: 20}, components: {Image: {sprite: ui/coin, color: grey}}})");
    const Bitmap picture = Picture();
    const Rect first = Extent(picture, white);
    const Rect second = Extent(picture, red);
    const Rect outline = Extent(picture, blue);
    // A size of 100 units is 200 pixels to the em, and 200 * 1472 / 2048 = 143.75.
    EXPECT_NEAR(first.Size().y, 143.75f, 2) << "the font's capitals are 1472/2048 ems high";
    EXPECT_NEAR(first.Center().y, 400, 1);
    EXPECT_NEAR(first.min.x + second.max.x, 400, 2);
    EXPECT_NEAR(outline.max.y - first.max.y, 20, 1.5f);
    // The ground, the words and the coin each have a texture of their own, or none.
    ASSERT_EQ(list.ScreenRuns().size(), 3u);
    EXPECT_FALSE(list.ScreenRuns()[0].hasField);
    EXPECT_TRUE(list.ScreenRuns()[1].hasField);
    EXPECT_FALSE(list.ScreenRuns()[2].hasField);
}

TEST_F(InterfaceDrawingTest, AButtonShrinksWhileHeldAndGreysItsWholeTreeWhenDisabled) {
    OpenOnBlack(R"({name: Buy, rect: {size: 100}, components: {Button: {pressedScale: 0.9}},
        children: [{name: Face, components: {Image: {color: "#ff0000"}}}]})");
    Input::Press({200, 400});
    Step();
    // At 0.9 the button covers 110 to 290 instead of 100 to 300, so 105 is bare ground and 115 is
    // still the face.
    EXPECT_EQ(Picture().At({105, 400}), black);
    EXPECT_GT(Picture().At({115, 400}).r, 200);
    Input::Release();
    StepSeconds(0.5);
    EXPECT_EQ(Picture().At({105, 400}), red);

    // The picture is taken without another Step, so the flag has to show as soon as the list is
    // built.
    Named<Button>("Buy")->interactable = false;
    const Color32 grey = Picture().At({200, 400});
    EXPECT_GT(grey.g, 40);
    EXPECT_NEAR(grey.r, grey.g, 10);
}

TEST_F(InterfaceDrawingTest, AWorldCanvasCanFaceTheCamera) {
    // The eye looks along x, at the edge of a sign that lies in the xy plane, so without
    // faceCamera it would see no area. The half fill must reach the screen's centre from the left;
    // on a mirrored sign it would begin there.
    OpenScene(R"([{name: Eye, position: [-10, 0, 0], rotation: [0, 90, 0], components: {Camera: {}}},
        {name: Sign, rect: {size: 2}, components: {Canvas: {space: World, faceCamera: true},
         Image: {color: "#ff0000", fill: Horizontal, fillAmount: 0.5}}}])");
    Step();
    const Rect half = Extent(Picture(), red);
    EXPECT_NEAR(half.max.x, 200, 1);
    EXPECT_NEAR(half.Size().y, 2 * half.Size().x, 2);
    EXPECT_FALSE(Interface::HitTest({0, 0}));
}

TEST_F(InterfaceDrawingTest, AnOverlayLastsForOneFrameOverEverything) {
    OpenOnBlack("");
    Overlay::Box({{10, 20}, {30, 60}}, {1, 0, 0, 1});
    Overlay::Label({{0, 700}, {400, 800}}, "H", 60);
    EXPECT_THAT(Extent(Picture(), red), Spans(10, 20, 30, 60));
    EXPECT_NEAR(Extent(Picture(), white).Center().y, 770, 1);
    // Ends the frame, and with it the overlay; the two pictures above were both taken within it.
    Step();
    EXPECT_EQ(Picture().At({20, 40}), black);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The part of the screen that stays as it was is kept from one picture to the next, and each picture is still the one
// that a list with no memory of the last draws: as words change, a bar fills, a group fades, a mask moves its contents
// and a panel appears over them all.
TEST_F(InterfaceDrawingTest, WhatIsKeptOfTheScreenLooksAsWhatIsDrawnAnew) {
    OpenOnBlack(R"({name: Card, rect: {size: [300, 400]}, components: {Image: {color: "#3050c0"}},
            children: [
                {name: Words, rect: {anchor: top, size: [280, 60]}, components: {Text: {text: "1", size: 40, outline: 0.1}}},
                {name: Bar, rect: {size: [260, 30]}, components: {Image: {color: "#ff8000", fillAmount: 0}}},
                {name: Badge, rect: {anchor: bottom, size: 80}, components: {CanvasGroup: {alpha: 1}, Image: {}},
                    children: [{name: Mark, rect: {size: 40}, components: {Text: {text: "A", size: 30, shadow: 0.1}}}]},
                {name: Window, rect: {anchor: left, size: [60, 60]}, components: {RectMask: {}},
                    children: [{name: Stripe, rect: {size: [20, 200]}, components: {Image: {color: "#00ff00"}}}]}]},
        {name: Over, rect: {size: [100, 100]}, components: {Image: {color: "#ffffff80"}}})");
    const Handle<GameObject> over = GameObject::Find("Over");
    over->SetActive(false);
    // The steps of 3, 5 and 7 make changes fall alone (frame 5), together (15) and not at all (1,
    // 2 and 4), so that keeping and redrawing are both put to the test.
    for (int frame = 0; frame < 24; ++frame) {
        if (frame % 5 == 0) Named<Text>("Words")->SetText(std::to_string(frame));
        if (frame % 3 == 0) Named<Image>("Bar")->fillAmount = static_cast<float>(frame) / 24;
        if (frame >= 8 && frame < 14) Named<CanvasGroup>("Badge")->alpha = 1 - static_cast<float>(frame - 8) / 8;
        if (frame % 7 == 0) Named<Transform>("Stripe")->Translate({0, 9, 0});
        if (frame == 17) over->SetActive(true);
        Step();
        const Bitmap kept = Picture();
        const uint64_t key = list.Flats().StillKey();
        DrawList fresh;
        fresh.Build(Screen::Size());
        const Bitmap whole = graphics.Capture(fresh, 1);
        int differing = 0;
        for (int y = 0; y < whole.size.y; ++y) {
            for (int x = 0; x < whole.size.x; ++x) {
                const Color32 a = kept.At({x, y}), b = whole.At({x, y});
                // Counts a pixel when a colour channel is off by more than 3 of 255; alpha is left
                // out.
                differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 3;
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << frame;
        // The first frame is exempt, as it has no picture before it to keep anything from. Later a
        // key of 0 would mean that nothing was kept, though the card has not changed.
        if (frame > 0) EXPECT_NE(key, 0u) << "the card stays, frame " << frame;
    }
}

}  // namespace
}  // namespace engine
