/*
 * Pins the numbers behind a highway race by calling its rule functions directly, with no scene
 * opened and no frames stepped. Most tests walk a table of inputs and expected results, chosen at
 * the ends of a range, just past them and at ties, and print the failing input. The tests share no
 * state, so their order does not matter. Within a test, order counts where one object is called
 * repeatedly, as with the double tap and the scripted draw of ids.
 */
#include <gtest/gtest.h>

#include "game/core/util/GameUtil.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/car/DrivingRules.h"
#include "game/highway/flow/RaceRules.h"
#include "game/highway/input/InputController.h"
#include "game/highway/input/NosController.h"

namespace tarnline::highway {
namespace {

TEST(HighwayRules, RivalsFollowTheLevelWithADuelEveryFifthLevel) {
    // Even levels expect three rivals and odd ones two, but the duel comes first: level 14 is even
    // and still expects one.
    for (const auto& [level, rivals] :
         {std::pair{0, 3}, {1, 2}, {2, 3}, {3, 2}, {4, 1}, {5, 2}, {9, 1}, {14, 1}, {20, 3}}) {
        EXPECT_EQ(AiCountForLevel(level), rivals) << "level " << level;
    }
}

TEST(HighwayRules, PowerOpensTheSpeedAndAccelerationRangesAlongTheCurve) {
    RaceProperties properties;
    properties.upgradeCurve = Curve({{0, 0}, {1, 1}});
    properties.Speed = 100;
    properties.MaxSpeed = 300;
    properties.Acc = 10;
    properties.MaxAcc = 50;
    properties.MaxPowerLevel = 10;
    struct Case {
        int power;
        float speed, acc;
    };
    // Power counts as a share of MaxPowerLevel: 5 of 10 is 0.5, so speed is 100 + 0.5 * 200 = 200
    // and acceleration 10 + 0.5 * 40 = 30. Powers of 25 and -3 stay at the ends of the ranges.
    // Handling is 10 at every power.
    for (const Case& each : {Case{0, 100, 10}, {5, 200, 30}, {10, 300, 50}, {25, 300, 50}, {-3, 100, 10}}) {
        const CarData data = EvaluatePower(properties, each.power);
        EXPECT_FLOAT_EQ(data.speed, each.speed) << "power " << each.power;
        EXPECT_FLOAT_EQ(data.acc, each.acc) << "power " << each.power;
        EXPECT_EQ(data.handling, 10);
    }
    EXPECT_EQ((CarData{200, 30, 10}.ToString()), "-> Speed: 200  Acc: 30");
}

TEST(HighwayRules, TheSpeedCurveMovesTheTopSpeedWithinItsBandAndNeverAbove) {
    struct Case {
        float curve, share, top;
    };
    // With a top of 200 and a band of 40, curve values -1 to 1 span 160 to 200, and values beyond
    // are held at the ends. A share of 0.5 turns curve 1 into 0.5, three quarters up the band:
    // 190.
    for (const Case& each :
         {Case{-1, 1, 160}, {0, 1, 180}, {1, 1, 200}, {2.5f, 1, 200}, {-3, 1, 160}, {1, 0.5f, 190}}) {
        EXPECT_FLOAT_EQ(TopSpeedOnCurve(each.curve, each.share, 200, 40), each.top) << "curve " << each.curve;
    }
}

TEST(HighwayRules, AccelerationEasesOffNearTheTopAndAFastCarBleedsSpeed) {
    // The base step of an acceleration of 50 over a step of 0.02 is 0.9.
    struct Case {
        float current;
        bool boosted;
        float target, accUnit;
    };
    // The step is the base times 1 - accUnit: at 100 of 200 accUnit is 0.5, which adds 0.45, and a
    // boost from standstill gives -1.5, so 0.9 * 2.5 = 2.25. Slightly above the top, 200.5 lands
    // exactly on 200, while 210 sheds only 0.16 in the step.
    for (const Case& each : {Case{0, false, 0.9f, 0},
                             {0, true, 2.25f, -1.5f},
                             {100, false, 100.45f, 0.5f},
                             {200.5f, false, 200, 1.0025f},
                             {210, false, 209.84f, 1.05f}}) {
        const SpeedStep step = AccelerationStep(each.current, 200, 50, 0.02f, each.boosted);
        EXPECT_NEAR(step.target, each.target, 1e-4f) << "from " << each.current;
        EXPECT_NEAR(step.accUnit, each.accUnit, 1e-4f) << "from " << each.current;
    }
}

TEST(HighwayRules, AContactPushesAwayByUpToTwoPointTwoAndChangesSpeedByTheGapAlongTheRoad) {
    EXPECT_FLOAT_EQ(CrashPushX(0, 0.5f), -1);
    EXPECT_FLOAT_EQ(CrashPushX(0, -3), 2.2f);
    // Equal positions give no side to push towards, yet the push must not be zero.
    EXPECT_FLOAT_EQ(CrashPushX(1, 1), 1);

    struct Case {
        float dz;
        CrashSpeed::Kind kind;
        float force;
    };
    // A gap of exactly 0.2 either way still changes nothing. Slowing stops growing with distance:
    // 1 gives 10, but 5 gives 20, not 50.
    for (const Case& each : {Case{0.2f, CrashSpeed::None, 0},
                             {-0.2f, CrashSpeed::None, 0},
                             {1, CrashSpeed::SlowDown, 10},
                             {5, CrashSpeed::SlowDown, 20},
                             {-0.5f, CrashSpeed::SpeedUp, 12.5f},
                             {-2, CrashSpeed::SpeedUp, 50}}) {
        const CrashSpeed response = CrashSpeedResponse(each.dz);
        EXPECT_EQ(response.kind, each.kind) << "dz " << each.dz;
        EXPECT_FLOAT_EQ(response.force, each.force) << "dz " << each.dz;
    }
}

TEST(HighwayRules, SlowDownsSpareThePlayerInEasyRacesAndTheTutorialAndRivalsInImpossibleOnes) {
    using enum RaceDifficulty;
    struct Case {
        bool player;
        RaceDifficulty difficulty;
        bool tutorial;
        float factor;
    };
    // The player's easy tutorial race multiplies both reductions, 0.05 * 0.05 = 0.0025. A rival
    // gets no tutorial reduction.
    for (const Case& each : {Case{true, EASY, true, 0.0025f},
                             {true, EASY, false, 0.05f},
                             {true, CHALLENGING, true, 0.05f},
                             {true, IMPOSSIBLE, false, 1},
                             {false, IMPOSSIBLE, true, 0.05f},
                             {false, EASY, false, 1}}) {
        EXPECT_FLOAT_EQ(SlowDownFactor(each.player, each.difficulty, each.tutorial), each.factor);
    }
}

TEST(HighwayRules, TwiceTheSensitivityOfDragCrossesTheRoadFromWhereverTheCarIs) {
    const DragBounds centred = DragBoundsAround(0, 500);
    EXPECT_FLOAT_EQ(centred.minS, -500);
    EXPECT_FLOAT_EQ(centred.maxS, 500);
    EXPECT_FLOAT_EQ(GameUtil::Normalize(500, centred.minS, centred.maxS, -1, 1), 1);

    const DragBounds right = DragBoundsAround(0.5f, 500);
    EXPECT_FLOAT_EQ(right.maxS - right.minS, 1000);
    // At 0.5 the bounds are -750 and 250, so zero drag maps back to the car's own place.
    EXPECT_FLOAT_EQ(GameUtil::Normalize(0, right.minS, right.maxS, -1, 1), 0.5f);
    EXPECT_FLOAT_EQ(GameUtil::Normalize(right.maxS + 300, right.minS, right.maxS, -1, 1), 1);
}

TEST(HighwayRules, ASecondTapWithinTheWindowAsksForNitroAndALateOneOpensANewWindow) {
    DoubleTap inTime;
    EXPECT_FALSE(inTime.Press(0, 0.33));
    EXPECT_TRUE(inTime.Press(0.33, 0.33));
    // The successful pair used up its window, so this tap starts afresh although it comes just
    // 0.07 after the last.
    EXPECT_FALSE(inTime.Press(0.4, 0.33));

    DoubleTap late;
    EXPECT_FALSE(late.Press(0, 0.33));
    EXPECT_FALSE(late.Press(0.34, 0.33));
    // Counted from the late tap at 0.34, not from the first at 0.
    EXPECT_TRUE(late.Press(0.6, 0.33));
}

TEST(HighwayRules, AGaugeBurnsInProportionToWhatItHolds) {
    EXPECT_FLOAT_EQ(NosBurnSeconds(1, 4), 4);
    EXPECT_FLOAT_EQ(NosBurnSeconds(0.5f, 4), 2);
    EXPECT_FLOAT_EQ(NosBurnSeconds(0, 4), 0);
}

TEST(HighwayRules, ProgressIsClampedAndTheRankingKeepsCarsSideBySideInOrder) {
    EXPECT_FLOAT_EQ(RaceProgress(1000, 1000), 1);
    EXPECT_FLOAT_EQ(RaceProgress(250, 1000), 0.25f);
    EXPECT_FLOAT_EQ(RaceProgress(-5, 1000), 0);
    EXPECT_FLOAT_EQ(RaceProgress(2000, 1000), 1);

    std::vector<std::pair<char, float>> cars{{'a', 5}, {'b', 10}, {'c', 5}, {'d', -1}};
    // Highest z ranks first; a and c tie at 5 and must keep their given order.
    RankByZ(cars, [](const auto& car) { return car.second; });
    std::string order;
    for (const auto& car : cars) order += car.first;
    EXPECT_EQ(order, "bacd");
}

TEST(HighwayRules, TheRivalsDrawEndsWhenTheFunnelHasFewerCarsThanAskedFor) {
    const auto sequence = [](std::vector<int> ids) {
        // Replays the ids in a loop, standing in for a random draw; mutable lets the position
        // advance between calls.
        return [ids, next = size_t{0}]() mutable { return ids[next++ % ids.size()]; };
    };
    // Repeats are drawn again, and with two cars for three places the draw must stop at two, or it
    // would never end.
    EXPECT_EQ(DrawDistinctIds(3, 2, sequence({0, 0, 1, 1})), (std::vector{0, 1}));
    EXPECT_EQ(DrawDistinctIds(2, 5, sequence({3, 3, 1})), (std::vector{3, 1}));
    EXPECT_TRUE(DrawDistinctIds(1, 0, sequence({0})).empty());
}

}  // namespace
}  // namespace tarnline::highway
