/*
 * Checks rotation, angle and cast helpers against tables of known results. Turned vectors and
 * angles are compared by distance, since trigonometry rounds, while the edge cases are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

TEST(Math, TurnsAreLeftHandedAndAppliedZThenXThenY) {
    const struct {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, worldForward, worldRight}, {{90, 0, 0}, worldForward, -worldUp},
        {{0, 0, 90}, worldRight, worldUp},      {{90, 0, 90}, worldRight, worldForward},
        {{90, 90, 0}, worldUp, worldRight},
    };
    // In the case {90, 0, 90}, Z first takes right to up and X then takes up to forward. With X
    // first, right would end at up.
    for (const auto& [euler, from, to] : cases) EXPECT_LT(glm::distance(FromEuler(euler) * from, to), 1e-5f);
}

TEST(Math, AnglesReadBackWithinOneTurn) {
    const struct {
        Vec3 given, read;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, 390}, {350, 340, 30}},
        {{0, 200, 0}, {0, 200, 0}},
        {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 0.01f);
    // As a float, 360 - 1e-9 rounds to 360 itself, but the result has to stay below the length.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, LookRotationFacesEveryDirection) {
    for (const Vec3 direction : {Vec3(3, -1, 2), worldUp, -worldUp, -worldForward}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * worldForward, Normalized(direction)), 1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST(Math, SaturatingCastStopsAtTheEnds) {
    EXPECT_EQ(SaturatingCast(1e30), 2147483647);
    EXPECT_EQ(SaturatingCast(-1e30), -2147483648);
    EXPECT_EQ(SaturatingCast(std::nan("")), 0);
    // The fraction is cut towards zero, where rounding down would give -3.
    EXPECT_EQ(SaturatingCast(-2.9), -2);
}

}  // namespace
}  // namespace engine
