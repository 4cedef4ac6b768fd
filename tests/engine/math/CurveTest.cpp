/*
 * Checks curves, gradients and the random stream against values that can be worked out by hand or
 * are fixed.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(Curve, FollowsItsTangentsClampsAndStaysFinite) {
    // A key holds time, value and the tangents on either side. At 0.5, a quarter of the way, the
    // smooth curve gives 8 * (3/16 - 2/64) = 1.25.
    const Curve smooth({{0, 0, 0, 0}, {2, 8, 0, 0}});
    const Curve parabola({{0, 0, 0, 0}, {2, 4, 4, 4}});
    // The keys are given out of order and must be sorted before they can be joined.
    const Curve gear = Curve::Linear({{8000, 90}, {0, 0}, {4000, 60}});
    // Infinite tangents must not make the result infinite or NaN.
    const Curve inverted({{0, 0, infinity, infinity}, {10, 100, -infinity, 0}});
    const struct {
        const Curve& curve;
        float time, value;
    } cases[] = {
        {smooth, 0.5f, 1.25f}, {smooth, -1, 0},  {smooth, 3, 8},    {parabola, 1.5f, 2.25f},
        {gear, 1000, 15},      {gear, 6000, 75}, {inverted, 5, 50}, {smooth, std::nanf(""), 0},
    };
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(curve.Evaluate(time), value, 1e-4f) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Gradient, BlendsBetweenItsStops) {
    const Gradient gradient({{1, Color::white}, {0.5f, Color::clear}});
    EXPECT_EQ(gradient.Evaluate(0), Color::clear);
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(RandomStream, GivesTheReferenceSequenceAndCoversItsRange) {
    EXPECT_EQ(RandomStream(0).Next(), 0xe220a8397b1dcdafu);

    RandomStream stream(7);
    std::map<int, int> drawn;
    // The upper bound is excluded, so only -1, 0 and 1 are drawn, about 1000 times each.
    for (int i = 0; i < 3000; ++i) ++drawn[stream.Range(-1, 2)];
    EXPECT_EQ(drawn.size(), 3u);
    for (int value = -1; value < 2; ++value) EXPECT_NEAR(drawn[value], 1000, 100);
    EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
