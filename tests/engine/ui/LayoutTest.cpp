/*
 * Checks where layout puts rectangles, by opening scenes written as text and comparing spans in
 * screen pixels. Sizes in the scenes are in canvas units, two pixels each on the fixture's canvas,
 * so expected spans are twice the sums in units. After a change the tests step a frame before they
 * look, unless they ask for a rebuild or check that none is needed.
 */
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using LayoutTest = InterfaceTest;

/// Reads the size of a panel that has not woken yet, before and after it scales the canvas.
class EarlyScaler : public Component {
public:
    Vec2 before;
    Vec2 after;

private:
    void Awake() override {
        const auto panel = GameObject::Find("Panel")->GetComponent<RectTransform>();
        before = panel->Size();
        // Width alone sets the scale: 400 pixels over 800 units is half a pixel to the unit, so
        // the height becomes 800 / 0.5 = 1600 units, whatever the 1000 asks. The new size must be
        // readable at once.
        FindObjectOfType<CanvasScaler>()->SetReferenceResolution({800, 1000});
        after = panel->Size();
    }
};
CONTENT_TYPE(EarlyScaler);

TEST_F(LayoutTest, SizesAreValidAtWakeAndFollowTheScreen) {
    OpenScene(R"([{name: Hub, components: {EarlyScaler: {}}},
        {name: Canvas, rect: {}, components: {Canvas: {}, CanvasScaler: {referenceResolution: 200}}, children: [
            {name: Panel, children: [{name: Corner, rect: {anchor: top-right, size: 100}}]}]}])");
    EXPECT_EQ(Named<EarlyScaler>("Hub")->before, Vec2(200, 400));
    EXPECT_EQ(Named<EarlyScaler>("Hub")->after, Vec2(800, 1600));
    EXPECT_THAT(OnScreen("Corner"), Spans(350, 750, 400, 800));

    // 1600 pixels over 800 units make two pixels to the unit, so the corner's 100 units now cover
    // 200 pixels.
    Screen::SetSize({1600, 1000});
    Step();
    EXPECT_THAT(OnScreen("Corner"), Spans(1400, 800, 1600, 1000));
}

TEST_F(LayoutTest, ARowFollowsEveryChangeOfItsChildren) {
    OpenCanvas(R"({name: Row, rect: {anchor: bottom-left, size: [0, 50]},
        components: {HorizontalLayoutGroup: {spacing: 5, padding: 10, fitWidth: true}}, children: [
            {name: Frame, components: {IgnoreLayout: {}}},
            {name: A, rect: {size: [20, 10]}}, {name: B, rect: {size: 30, pivot: 0}}]})");
    // In units the row is 10 + 20 + 5 + 30 + 10 = 75 wide, and B starts at 35. Frame takes no slot
    // and stretches over the row.
    EXPECT_THAT(OnScreen("A"), Spans(20, 40, 60, 60));
    EXPECT_THAT(OnScreen("B"), Spans(70, 20, 130, 80));
    EXPECT_THAT(OnScreen("Frame"), Spans(0, 0, 150, 100));

    const auto leftOfBAfter = [&](const std::function<void()>& change) {
        change();
        Step();
        return OnScreen("B").min.x;
    };
    const Handle<RectTransform> a = Named<RectTransform>("A");
    EXPECT_EQ(leftOfBAfter([&] { a->SetSize({40, 10}); }), 110);
    EXPECT_EQ(leftOfBAfter([&] { a->gameObject->SetActive(false); }), 20);
    EXPECT_EQ(leftOfBAfter([&] { a->gameObject->SetActive(true); }), 110);
    EXPECT_EQ(leftOfBAfter([&] { Instantiate(a, a->Parent())->SetAsFirstSibling(); }), 200);
    EXPECT_EQ(leftOfBAfter([&] { a->SetAsLastSibling(); }), 110);
    // The copy is also found as A and now stands first, so it is the one destroyed. Had the
    // original at the end gone, B would stay at 110.
    EXPECT_EQ(leftOfBAfter([&] { Destroy(Named("A")); }), 20);
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrame) {
    OpenCanvas(R"({name: Column, rect: {anchor: stretch-top},
        components: {VerticalLayoutGroup: {spacing: 10, stretch: true, fitHeight: true}}, children: [
            {name: Grid, rect: {}, components: {GridLayoutGroup: {cellSize: [60, 20], spacing: 10, fitHeight: true}},
             children: [{name: A}, {name: B}, {name: C}, {name: D}]},
            {name: Tabs, rect: {size: 30}, components: {HorizontalLayoutGroup: {expand: true, stretch: true}},
             children: [{name: Left}, {name: Right}]}]})");
    // Three cells fit exactly, 3 * 60 + 2 * 10 = 200 units, so D wraps. The grid's height of 50
    // depends on the width that the column gives it, and the column's 50 + 10 + 30 = 90 on that
    // height.
    EXPECT_THAT(OnScreen("C"), Spans(280, 760, 400, 800));
    EXPECT_THAT(OnScreen("D"), Spans(0, 700, 120, 740));
    EXPECT_THAT(OnScreen("Right"), Spans(200, 620, 400, 680));
    EXPECT_THAT(OnScreen("Column"), Spans(0, 620, 400, 800));
}

TEST_F(LayoutTest, AHiddenScreenWaitsUntilItShowsOrIsRebuilt) {
    OpenCanvas(R"({name: Screen, components: {CanvasGroup: {alpha: 0}}, children: [
        {name: Row, rect: {size: [1, 30]}, components: {HorizontalLayoutGroup: {fitWidth: true, padding: 5}},
         children: [{name: Price, rect: {size: 20}, components: {Text: {text: "12", size: 20, fitWidth: true}}}]}]})");
    const Handle<RectTransform> row = Named<RectTransform>("Row");
    const Handle<Text> price = Named<Text>("Price");
    EXPECT_EQ(row->Size().x, 1);
    // An explicit rebuild lays out even a hidden row. The 10 added below is the padding of 5 on
    // both sides.
    Interface::RebuildLayout(row);
    const float narrow = row->Size().x;
    EXPECT_FLOAT_EQ(narrow, price->PreferredSize().x + 10);

    price->SetText("123456");
    Step();
    EXPECT_EQ(row->Size().x, narrow);
    // An alpha of 0.1 already counts as shown, so the next step catches up with the longer text.
    Named<CanvasGroup>("Screen")->alpha = 0.1f;
    Step();
    EXPECT_FLOAT_EQ(row->Size().x, price->PreferredSize().x + 10);
    EXPECT_EQ(price->Block().FontSize(), 20);
}

}  // namespace
}  // namespace engine
