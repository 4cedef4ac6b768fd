/*
 * Drives buttons, triggers and scroll views with simulated touches and checks what reacts.
 * Listeners append to one shared string, which a test compares after its gestures, so the string
 * records both who was called and in what order. Touch points are screen pixels, while positions
 * in the scenes and scroll offsets are canvas units, two pixels each wherever OpenCanvas builds
 * the canvas. Other tests ask directly what lies under a point, or why a control cannot be
 * reached.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InterfaceTest.h"

namespace engine {
namespace {

constexpr Vec2 middle{200, 400};

class TouchesTest : public InterfaceTest {
protected:
    // Call it after the scene is open, since it looks the buttons up by name. Each listener keeps
    // its own copy of the name, because the list is gone by the time of a click.
    void Watch(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            const Handle<Button> button = Named<Button>(name);
            button->onClick.Add(button.Get(), [this, name] { heard += name; });
        }
    }
    // Empties the record as it reads it, so each check covers the gestures since the last one.
    std::string Heard() { return std::exchange(heard, {}); }
    std::string TapAndHear(Vec2 point) {
        Tap(point);
        return Heard();
    }
    static std::string Explain(std::string_view name) { return Interface::ProbeControl(*Named(name)).Explain(); }

    /// A window of 200 by 200 pixels in the middle, onto 1000 pixels of content with a button at the top.
    void OpenList() {
        // On screen the window spans 100 to 300 across and 300 to 500 up. First fills it exactly,
        // and Second lies just below, from 200 to 300, where it is clipped. The offset can run
        // from 0 to 500 - 100 = 400 units.
        OpenCanvas(R"({name: List, rect: {size: 100}, components: {ScrollView: {content: ./Content}}, children: [
            {name: Content, rect: {anchor: stretch-top, size: [0, 500]}, children: [
                {name: First, rect: {anchor: stretch-top, size: [0, 100]}, components: {Image: {}, Button: {}}},
                {name: Second, rect: {anchor: stretch-top, position: [0, -100], size: [0, 50]},
                 components: {Image: {}, Button: {}}}]}]})");
        Watch({"First", "Second"});
    }
    // In canvas units: 0 shows the top of the content, and the value grows as the content moves
    // up.
    static float Scrolled() { return Named<RectTransform>("Content")->AnchoredPosition().y; }

    std::string heard;
};

TEST_F(TouchesTest, NestedGroupsCanOnlyForbid) {
    // Front has no image of its own. The touch lands on its child Face and is passed up to the
    // button. Back fills the screen behind, so it hears whatever the groups let through.
    OpenCanvas(R"({name: Back, components: {Image: {}, Button: {}}},
        {name: Outer, components: {CanvasGroup: {}}, children: [
            {name: Inner, components: {CanvasGroup: {}}, children: [
                {name: Front, rect: {size: 50}, components: {Button: {}},
                 children: [{name: Face, components: {Image: {}}}]}]}]})");
    Watch({"Back", "Front"});
    struct Case {
        float alpha;
        bool interactable;
        bool blocks;
        std::string clicked;
    };
    for (const char* name : {"Outer", "Inner"}) {
        const Handle<CanvasGroup> group = Named<CanvasGroup>(name);
        // Alpha does not matter to a touch. A group that is not interactable still blocks, so
        // nobody hears the tap, while one that does not block lets it fall to Back. While Outer
        // forbids, Inner still permits everything, and that does not lift the ban.
        for (const Case& c : {Case{1, true, true, "Front"}, Case{0, true, true, "Front"}, Case{1, false, true, ""},
                              Case{1, true, false, "Back"}, Case{0, false, false, "Back"}}) {
            group->alpha = c.alpha;
            group->interactable = c.interactable;
            group->blocksRaycasts = c.blocks;
            EXPECT_EQ(TapAndHear(middle), c.clicked) << name << " " << c.alpha << c.interactable << c.blocks;
        }
        // The group still holds the last case's values, which forbid everything, so hearing Front
        // shows that a disabled group has no say. It also keeps Outer out of Inner's turn.
        group->SetEnabled(false);
        EXPECT_EQ(TapAndHear(middle), "Front");
    }
}

TEST_F(TouchesTest, HitsFollowSortOrderSiblingOrderAndPose) {
    OpenScene(R"([
        {name: High, rect: {}, components: {Canvas: {sortOrder: 1}}, children: [
            {name: A, rect: {size: 100}, components: {Image: {}}},
            {name: B, rect: {size: [200, 10], rotation: [0, 0, 90]}, components: {Image: {}}},
            {name: Decoration, components: {Image: {raycastTarget: false}}},
            {name: Popped, scale: 0, components: {Image: {}}}]},
        {name: Low, rect: {}, components: {Canvas: {}, Image: {}}}])");
    // These canvases have no scaler, so a unit is one pixel. Turned upright, B spans 195 to 205
    // across and 300 to 500 up. The later siblings Decoration and Popped are passed over, one for
    // not being a target and the other for its scale of zero.
    EXPECT_EQ(Interface::HitTest(middle)->name, "B");
    EXPECT_EQ(Interface::HitTest({200, 490})->name, "B");
    // B would reach 300 if its rotation were ignored, and A ends at 250, so only Low is left here.
    EXPECT_EQ(Interface::HitTest({290, 400})->name, "Low");
    // The changes of order below count at the next hit test, with no step between.
    Named("A")->transform->SetAsLastSibling();
    EXPECT_EQ(Interface::HitTest(middle)->name, "A");
    Named<Canvas>("Low")->sortOrder = 2;
    EXPECT_EQ(Interface::HitTest(middle)->name, "Low");
}

TEST_F(TouchesTest, AClickBeginsAndEndsOnAnInteractableButton) {
    OpenCanvas(R"({name: Go, rect: {size: 50}, components: {Image: {},
        Button: {onClick: {call: object.SetActive, on: //Badge, with: false}}}}, {name: Badge})");
    Watch({"Go"});
    // Four attempts that must not click: leaving the button, arriving from outside, a cancelled
    // press and a tap while not interactable. The record is read only after the last, so one check
    // covers them all.
    Swipe(middle, {10, 10}, 3);
    Swipe({10, 10}, middle, 3);
    Input::Press(middle);
    Step();
    Input::Cancel();
    Step();
    Named<Button>("Go")->interactable = false;
    EXPECT_EQ(TapAndHear(middle), "");

    Named<Button>("Go")->interactable = true;
    // The button reaches from 150 to 250, so this release 40 pixels away is still on it.
    Swipe(middle, {240, 400}, 3);
    EXPECT_EQ(Heard(), "Go");
    EXPECT_FALSE(Named("Badge")->IsActiveSelf());
}

TEST_F(TouchesTest, ATriggerFollowsItsDragOutsideAndAlwaysHearsTheRelease) {
    OpenCanvas("{name: Wheel, rect: {size: 50}, components: {Image: {}, EventTrigger: {}}}");
    const Handle<EventTrigger> wheel = Named<EventTrigger>("Wheel");
    wheel->onDown.Add(wheel.Get(), [this] { heard += "down "; });
    wheel->onUp.Add(wheel.Get(), [this] { heard += "up"; });
    wheel->onDrag.Add(wheel.Get(), [&](const PointerEvent& event) {
        heard += fmt::format("{}+{} ", event.position.x, event.delta.x);
        // The wheel is switched off in the middle of its own drag, at 320. The move to 380 then
        // goes unheard, but the release must still arrive, or whatever began on the press would
        // never end.
        if (event.position.x > 300) wheel->gameObject->SetActive(false);
    });
    // The wheel ends at 250, so even the first move, to 260, is already outside it.
    Swipe(middle, {380, 400}, 3);
    EXPECT_EQ(heard, "down 260+60 320+60 up");
}

TEST_F(TouchesTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    OpenList();
    // Ten pixels are too short for a drag, so this stays a click and scrolls nothing.
    Swipe({200, 350}, {200, 360}, 2);
    EXPECT_EQ(Heard(), "First");
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(TapAndHear({200, 250}), "") << "the second button is there, but clipped";

    // The content follows the finger, so First is still under it at the release. It is the
    // scrolling that takes the click away.
    Swipe({200, 350}, {200, 470}, 12);
    EXPECT_EQ(Heard(), "");
    const float atRelease = Scrolled();
    // The finger moved 120 pixels, or 60 units. The content trails it, as the first pixels do not
    // scroll yet.
    EXPECT_NEAR(atRelease, 50, 6);
    StepSeconds(3);
    EXPECT_GT(Scrolled(), atRelease + 50) << "it glides on";
}

TEST_F(TouchesTest, ContentSpringsBackToItsEnds) {
    OpenList();
    // Pulling down at the top drags the content past its end, to a negative offset, and the
    // release lets it return.
    Swipe({200, 480}, {200, 100}, 10);
    EXPECT_LT(Scrolled(), -20);
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    Named<RectTransform>("Content")->SetAnchoredPosition({0, 900});
    StepSeconds(1);
    // The far end is the content's 500 units less the window's 100.
    EXPECT_NEAR(Scrolled(), 400, 0.01f);

    // Content shorter than the window has no room to scroll, so it rests at 0.
    Named<RectTransform>("Content")->SetSizeDelta({0, 40});
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

// A row that is filled while it is hidden keeps the width of nothing until it is seen. Placed then, where the row that
// it becomes is scrolled, it stays there, and is not carried to where an empty row would rest.
TEST_F(TouchesTest, ContentIsJudgedOnlyOnceItIsLaidOut) {
    OpenCanvas(R"({name: Shade, components: {CanvasGroup: {alpha: 0}}, children: [
        {name: List, rect: {size: 100}, components: {ScrollView: {content: ./Row, horizontal: true}}, children: [
            {name: Row, rect: {anchor: stretch-left, pivot: 0.5}, components: {HorizontalLayoutGroup: {fitWidth: true}},
             children: [{name: A, active: false, rect: {size: 100}}, {name: B, active: false, rect: {size: 100}},
                        {name: C, active: false, rect: {size: 100}}]}]}]})");
    // The cards wake while the shade is at zero alpha, so the row keeps its width of 0 through the
    // step.
    for (const char* card : {"A", "B", "C"}) Named(card)->SetActive(true);
    Step();
    const Handle<RectTransform> row = Named<RectTransform>("Row");
    ASSERT_EQ(row->Size().x, 0) << "a hidden row is not laid out";

    Named<CanvasGroup>("Shade")->alpha = 1;
    // Its left edge 190 units before the window's: scrolled nearly to the end of the three cards.
    row->SetAnchoredPosition({-40, 0});
    // With 300 units of cards in a window of 100, the left edge may lie from -200 to 0, which puts
    // the middle between -50 and 150. So -40 is a valid place, though it would be out of range for
    // a row of width 0.
    StepSeconds(1);
    EXPECT_EQ(row->Size().x, 300);
    EXPECT_NEAR(row->AnchoredPosition().x, -40, 0.01f);
}

TEST_F(TouchesTest, AProbeSaysWhyAControlIsOutOfReach) {
    // The prefab must be mounted before the scene that names it is opened.
    Mount("content/prefabs/key.yaml", "{rect: {size: 20}, components: {Image: {}, Button: {}}}");
    OpenCanvas(R"({name: Free, prefab: key, rect: {position: [0, 100]}, children: [{name: Label}]},
        {name: Away, prefab: key, rect: {position: [300, 0]}},
        {name: Locked, prefab: key, rect: {position: [0, -100]}, components: {Button: {interactable: false}}},
        {name: Screen, components: {CanvasGroup: {alpha: 0, blocksRaycasts: false}},
         children: [{name: Faded, prefab: key}]},
        {name: Window, rect: {size: 10}, components: {RectMask: {}},
         children: [{name: Far, prefab: key, rect: {position: [50, 0]}}]},
        {name: Under, prefab: key}, {name: Lid, rect: {size: 30}, components: {Image: {}}})");
    // 100 units above the middle are 200 pixels, hence 600.
    EXPECT_EQ(Interface::ProbeControl(*Named("Free")).point, Vec2(200, 600));
    // Label has no button of its own, so the answer is about Free, the control that it belongs to.
    EXPECT_EQ(Explain("Label"), "within reach");
    EXPECT_EQ(Explain("Away"), "off screen");
    EXPECT_EQ(Explain("Locked"), "not interactable");
    EXPECT_EQ(Explain("Faded"), "hidden by Canvas/Screen");
    // Window reaches 5 units from the middle and Far starts at 40, so it is on the screen but
    // wholly outside the mask.
    EXPECT_EQ(Explain("Far"), "clipped by Canvas/Window");
    // Lid comes later among the siblings and is larger, 30 units against 20, so it lies over all
    // of Under.
    EXPECT_EQ(Explain("Under"), "covered by Canvas/Lid");
}

}  // namespace
}  // namespace engine
