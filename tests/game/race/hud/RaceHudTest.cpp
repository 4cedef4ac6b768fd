/*
 * Checks the parts of the race display that tell the driver when to shift: the graded needle
 * reading, the gear carousel, the physical dial and the feedback badges. The reading is a pure
 * function and is tested from a table. The others are built from small YAML scenes, driven through
 * their own methods or through EventManager, and then read back from the text, scale and angle of
 * the named objects. Time moves only when a test steps it, so a check can fall in the middle of an
 * animation.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/race/hud/FeedbackController.h"
#include "game/race/hud/RPMText.h"
#include "game/race/hud/RpmReading.h"
#include "game/race/hud/UIGearIndicator.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The window here is 3000 to 4000 rpm. The last flag marks its middle, from 3401 to 3599 but not
// 3400 or 3600. The second flag marks a near miss less than 200 rpm outside, so 2850 has it and
// 2800 does not. Below the window a launch reads RED1 or GREY1, where a shift reads READY and, by
// 2000, no grade. Exactly on a bound the reading is the default one.
TEST(RpmReading, GradesTheNeedleAgainstItsWindow) {
    using enum DragFeedback;
    const struct {
        float rpm;
        bool launch;
        RpmReading reading;
    } cases[] = {
        {3100, true, {true, false, GREEN}},
        {3400, true, {true, false, GREEN}},
        {3401, true, {true, false, GREEN, true}},
        {3599, false, {true, false, GREEN, true}},
        {3600, false, {true, false, GREEN}},
        {2850, true, {false, true, RED1}},
        {2800, true, {false, false, GREY1}},
        {500, true, {false, false, GREY1}},
        {4150, true, {false, true, RED2}},
        {4200, false, {false, false, GREY2}},
        {2900, false, {false, true, READY}},
        {2500, false, {false, false, READY}},
        {2000, false, {false, false, std::nullopt}},
        {3000, true, {}},
        {4000, false, {}},
    };
    for (const auto& [rpm, launch, reading] : cases) EXPECT_EQ(ReadRpm(rpm, 3000, 4000, launch), reading) << rpm;
}

class RaceHud : public engine::EngineTest {
protected:
    static std::string TextOf(std::string_view name) { return Named<Text>(name)->GetText(); }

    /// What the carousel shows, from left to right.
    static std::vector<std::string> Carousel() {
        // The map sorts by x, which gives the order from left to right whatever the order of the
        // children. Two labels at the same x would share one entry, so this is meant for a
        // carousel at rest.
        std::map<float, std::string> shown;
        for (const auto& label : Named("Gears")->GetComponentsInChildren<Text>()) {
            // A label scaled to nothing counts as hidden. One with empty text still counts, which
            // is how the blank places at either end come to be seen.
            if (label->transform->LocalScale().x > 0) shown[label->transform->LocalPosition().x] = label->GetText();
        }
        std::vector<std::string> texts;
        texts.reserve(shown.size());
        for (const auto& [x, text] : shown) texts.push_back(text);
        return texts;
    }

    // The feedbacks are listed in the order of the dial's zones, 0 to 3, and start at scale 0. A
    // badge's width therefore tells whether it is up.
    void OpenPhysicalDial() {
        OpenScene(R"(
- name: Dial
  rect: {}
  components:
    EventManager:
    RPMText: {rectTransform: ./Needle, greenArea: ./Area, backup: "#008000", highlighted: "#00ff00"}
    SpeedText: {speed: ./Speed, kmhText: ./Unit}
    FeedbackController: {feedbacks: [./Low, ./Fair, ./Good, ./High], positiveTexts: [NICE], _rpmTexter: ., _text: ./Good}
  children:
    - {name: Needle}
    - {name: Area, components: {Image: }}
    - {name: Speed, components: {Text: }}
    - {name: Unit, components: {Text: }}
    - {name: Low, scale: 0}
    - {name: Fair, scale: 0}
    - {name: Good, scale: 0, components: {Text: }}
    - {name: High, scale: 0}
)");
    }
};

TEST_F(RaceHud, TheCarouselTurnsWithEachShiftAndIsReadyForTheNextRace) {
    OpenScene(R"(
- name: Gears
  rect: {}
  components:
    UIGearIndicator: {prevGearTMP: ./A, currentGearTMP: ./B, nextGearTMP: ./C, tempTMP: ./D, inRect: ./In, outRect: ./Out}
  children:
    - {name: In, rect: {position: [200, 0]}}
    - {name: Out, rect: {position: [-200, 0]}}
    - {name: A, rect: {position: [-100, 0], scale: 0.5}, components: {Text: }}
    - {name: B, rect: {}, components: {Text: }}
    - {name: C, rect: {position: [100, 0]}, components: {Text: }}
    - {name: D, rect: {}, components: {Text: }}
)");
    Step();
    const auto gears = Named<UIGearIndicator>("Gears");
    gears->Initialize(4);
    // Gears count from 0 but are labelled from 1, so gear 0 shows as "1" in the middle with
    // nothing before it.
    EXPECT_THAT(Carousel(), ElementsAre("", "1", "2"));

    gears->SetGear(1, true);
    StepSeconds(0.3);
    EXPECT_THAT(Carousel(), ElementsAre("1", "2", "3"));

    // The second shift comes while the first is still turning.
    gears->SetGear(2, true);
    // A tenth of a second is less than the 0.3 s given to a settled turn, so the third shift
    // interrupts the second. The carousel must still end on the right labels.
    StepSeconds(0.1);
    EXPECT_TRUE(gears->ShiftingAvailable());
    gears->SetGear(3, true);
    StepSeconds(0.3);
    EXPECT_THAT(Carousel(), ElementsAre("3", "4", ""));
    // Gear 3 is the last of four, so there is nothing left to shift up to.
    EXPECT_FALSE(gears->ShiftingAvailable());

    // Initializing again must undo the turned labels as well as the gear number, since the same
    // carousel serves the next race.
    gears->Initialize(4);
    EXPECT_THAT(Carousel(), ElementsAre("", "1", "2"));
}

TEST_F(RaceHud, ThePhysicalDialFollowsTheEngineAndTheSpeedUnit) {
    OpenPhysicalDial();
    const auto dial = Named<RPMText>("Dial");
    // One speed for each zone, with 1260 and 1300 on either side of the first boundary.
    for (const auto& [rpm, zone] : {std::pair{1260.0f, 0}, {1300.0f, 1}, {2300.0f, 2}, {9000.0f, 3}}) {
        EventManager::SetRPM(rpm);
        EXPECT_EQ(dial->GetCursorStatus(), zone) << rpm;
    }
    // A negative speed falls in the last zone, the same as one far too high.
    EXPECT_EQ(RPMText::GetCursorStatus(-1), 3);
    dial->SetRPMTextBackup(0.5f);
    EXPECT_NEAR(Named("Needle")->transform->LocalEulerAngles().z, 171, 1e-3);

    EventManager::ChangeSpeedUnitSetting(true);
    EventManager::SetSpeedText(100);
    // 100 km/h is about 62.1 mph, shown without its fraction.
    EXPECT_EQ(TextOf("Speed") + TextOf("Unit"), "62mph");
    // A speed that comes to less than one whole unit leaves the text blank instead of showing 0.
    EventManager::SetSpeedText(0.4f);
    EXPECT_EQ(TextOf("Speed"), "");
}

TEST_F(RaceHud, AGearPressPopsItsZonesBadgeInPlaceOfTheLast) {
    OpenPhysicalDial();
    std::vector<HapticType> pulses;
    EventManager::OnHapticPulse.Add(&*Named("Dial"), [&](HapticType type) { pulses.push_back(type); });
    const auto width = [](const char* badge) { return Named(badge)->transform->LocalScale().x; };

    // 3000 rpm lands in the Good zone. The single positive text, NICE, gains its exclamation mark
    // on the way to the label.
    EventManager::GearClickRPM(3000);
    StepSeconds(0.1);
    EXPECT_EQ(TextOf("Good"), "NICE!");
    EXPECT_GT(width("Good"), 0);

    EventManager::GearClickRPM(3200);
    // The second badge is still at full size after 1.45 s, while the first has gone although its
    // own time began only 0.1 s earlier. By 1.75 s the second has gone too.
    StepSeconds(1.45);
    EXPECT_EQ(width("Good"), 0);
    EXPECT_EQ(width("High"), 1.25f);
    StepSeconds(0.3);
    EXPECT_EQ(width("High"), 0);
    // One pulse for each press, in order: the press outside the good zone is the heavier one.
    EXPECT_THAT(pulses, ElementsAre(HapticType::Medium, HapticType::Heavy));

    // The dial's scene already holds a FeedbackController, so a second one is turned away with an
    // empty handle and an error in the log.
    EXPECT_FALSE(Spawn<FeedbackController>());
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("more than one FeedbackController")));
}

}  // namespace
}  // namespace tarnline
