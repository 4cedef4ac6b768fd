/*
 * Checks the arithmetic behind shift grading, climb times and gear curves with plain numbers, then
 * checks that faulty gear settings are refused when they load. The arithmetic cases call free
 * functions and need no engine. The loading cases go through a fixture that mounts YAML as if it
 * were a content file and expects a ContentError naming the reason.
 */
#include "engine/assets/Files.h"
#include "game/race/car/DragRules.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/GearSystem.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

TEST(DragRulesTest, ThePenaltyIsKinderThanTheGradeThatIsShown) {
    using enum DragFeedback;
    // The two scales part near the window's edges. At 4750 rpm the penalty has already dropped to
    // 1 while GREY1 is still shown, and RED1 begins at 4801. Both bounds lie outside the window:
    // 5000 and 6000 cost 1 and show NONE.
    const struct {
        float rpm;
        int penalty;
        DragFeedback shown;
    } cases[] = {
        {4700, 2, GREY1}, {4750, 1, GREY1}, {4800, 1, GREY1}, {4801, 1, RED1},  {5000, 1, NONE},  {5001, 0, GREEN},
        {5999, 0, GREEN}, {6000, 1, NONE},  {6199, 1, RED2},  {6200, 1, GREY2}, {6299, 1, GREY2}, {6300, 2, GREY2},
    };
    for (const auto& [rpm, penalty, shown] : cases) {
        EXPECT_EQ(PenaltyGrade(rpm, {5000, 6000}), penalty) << rpm;
        EXPECT_EQ(ShownGrade(rpm, {5000, 6000}), shown) << rpm;
    }
}

TEST(DragRulesTest, AClimbTakesTheShareOfTheGearsTimeThatIsLeft) {
    EXPECT_FLOAT_EQ(ClimbSeconds(4, 0, 6000, 8000), 3);
    // The results fit 4 * 6000/8000 = 3 s for the whole climb, times the share left: 1 - 6000/8000
    // leaves 0.75 s. Past 8000 the share stops at zero instead of going negative.
    EXPECT_FLOAT_EQ(ClimbSeconds(4, 6000, 6000, 8000), 0.75f);
    EXPECT_FLOAT_EQ(ClimbSeconds(4, 9000, 6000, 8000), 0);
}

TEST(DragRulesTest, AScaledCurveIsStraightAndSoIsItsInverse) {
    const Curve bent({{0, 0, 0, 1}, {4000, 40, 0, 0}, {8000, 60, 5, 0}});
    const Curve curve = SetCurveLinear(bent, 1.5f, 10, true);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    // The key at 4000 becomes 40 * 1.5 + 10 = 70 and the one at 8000 becomes 100, while the first
    // stays at 0. A straight line gives 70 / 4 = 17.5 here.
    EXPECT_FLOAT_EQ(curve.Evaluate(1000), 17.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7000), 92.5f);

    const Curve inverse = Inverted(curve);
    EXPECT_FLOAT_EQ(inverse.Evaluate(17.5f), 1000);
    EXPECT_FLOAT_EQ(inverse.Evaluate(92.5f), 7000);
    // Outside the curve's values the inverse holds its end keys.
    EXPECT_FLOAT_EQ(inverse.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(inverse.Evaluate(500), 8000);
}

class GearContentTest : public engine::EngineTest {
protected:
    GearContentTest() : EngineTest(engine::Files::BesideProgram()) {}

    template <class Settings>
    static void ExpectRefused(const std::string& name, const std::string& yaml, const std::string& reason) {
        // The mount has to come before the load, which finds the file by the same name.
        Mount("content/resources/" + name + ".yaml", yaml);
        EXPECT_THAT([&] { Resources::Load<Settings>(name); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(reason)));
    }
};

TEST_F(GearContentTest, AGearWithoutAWindowIsRefusedAtLoad) {
    // Both lists hold two windows, so comparing their lengths would find nothing: the IDs 1 and 2
    // are what disagree.
    ExpectRefused<GearProperties>("Gap", R"(
base: GearProperties
perfectShiftBoundaries: [{gearID: 0, maxPerfectRpm: 1}, {gearID: 1, maxPerfectRpm: 1}]
easyPerfectShiftBoundaries: [{gearID: 0, maxPerfectRpm: 1}, {gearID: 2, maxPerfectRpm: 1}])",
                                  "shift windows");
    ExpectRefused<GearSystem>("Seven", "{base: Gearboxes/Common, gears: [{}, {}, {}, {}, {}, {}, {}]}", "shift window");
}

}  // namespace
}  // namespace tarnline
