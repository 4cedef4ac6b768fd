/*
 * Compares points and directions along cubic paths with shapes known from geometry: a near quarter
 * circle and an L of two straight curves. Positions are distances along the path, some of them
 * below zero or past the end.
 */
#include <gtest/gtest.h>

#include "engine/math/BezierPath.h"

namespace engine {
namespace {

TEST(BezierPath, IsWalkedByDistanceAndLoopsReversesOrStopsPastItsEnd) {
    // A quarter of a circle of radius 10, as nearly as one cubic can be.
    const BezierPath arc({{10, 0, 0}, {10, 0, 5.5228f}, {5.5228f, 0, 10}, {0, 0, 10}});
    const float quarter = 5 * pi;
    EXPECT_NEAR(arc.Length(), quarter, 0.01f);

    using enum EndOfPathInstruction;
    const struct {
        float lengths;
        EndOfPathInstruction end;
        float degrees;
    } cases[] = {{1 / 3.0f, Stop, 30}, {2, Stop, 90}, {-1, Stop, 0}, {4 / 3.0f, Loop, 30}, {4 / 3.0f, Reverse, 60}};
    // For 4/3 of the length, Loop starts over at 1/3, which is 30 degrees, and Reverse comes back
    // to 2/3, which is 60. On a circle the direction is at right angles to the radius.
    for (const auto& [lengths, end, degrees] : cases) {
        const Vec3 outwards = AngleAxis(-degrees, worldUp) * worldRight;
        EXPECT_LT(glm::distance(arc.PointAt(lengths * quarter, end), outwards * 10.0f), 0.02f) << lengths;
        EXPECT_NEAR(AngleBetween(arc.DirectionAt(lengths * quarter, end), outwards), 90, 1);
    }
    // A path of length zero leaves Loop nothing to wrap by, and must still give its point.
    EXPECT_EQ(BezierPath({Vec3(1), Vec3(1), Vec3(1), Vec3(1)}).PointAt(3, Loop), Vec3(1));
}

TEST(BezierPath, RunsOnAcrossTheJoinOfItsCurves) {
    // Three along z, then three along x: an L six long.
    const BezierPath corner({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
    EXPECT_NEAR(corner.Length(), 6, 0.001f);

    using enum EndOfPathInstruction;
    // At 13, Reverse has gone there and back (12) and stands at 1. The direction still points
    // forward along the path on the way back.
    const struct {
        float distance;
        EndOfPathInstruction end;
        Vec3 point, direction;
    } cases[] = {{1.5f, Stop, {0, 0, 1.5f}, worldForward}, {4.5f, Stop, {1.5f, 0, 3}, worldRight},
                 {7, Loop, {0, 0, 1}, worldForward},       {7, Reverse, {2, 0, 3}, worldRight},
                 {13, Reverse, {0, 0, 1}, worldForward},   {-2, Loop, {1, 0, 3}, worldRight}};
    for (const auto& [distance, end, point, direction] : cases) {
        EXPECT_LT(glm::distance(corner.PointAt(distance, end), point), 0.001f) << distance;
        EXPECT_LT(glm::distance(corner.DirectionAt(distance, end), direction), 0.001f) << distance;
    }
}

}  // namespace
}  // namespace engine
