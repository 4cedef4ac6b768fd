/*
 * Checks the arithmetic of transform hierarchies: world poses through parents, angles that read
 * back as they were set, and rectangles placed by anchors. Each test opens a scene, changes a
 * parent, an angle or a size, and compares the result with values that can be worked out by hand.
 */
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Transforms = EngineTest;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec3(arg), Vec3(expected)) < 1e-3f;
}

TEST_F(Transforms, AChildFollowsItsParentAndKeepsItsPoseWhenMoved) {
    OpenScene(R"(
- {name: Pivot, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Car, position: [0, 0, 3]}]}
- {name: Other, position: [0, 5, 0], rotation: [0, 0, 90], scale: 4})");
    Transform& car = *Named("Car")->transform;
    // The child's 3 is doubled by the scale and turned from z to x: 10 + 6 = 16. Another quarter
    // turn points it along negative z.
    EXPECT_THAT(car.Position(), IsNear(Vec3(16, 0, 0)));
    Named("Pivot")->transform->Rotate({0, 90, 0});
    EXPECT_THAT(car.Position(), IsNear(Vec3(10, 0, -6)));

    car.SetParent(Named("Other")->transform);
    EXPECT_THAT(car.Position(), IsNear(Vec3(10, 0, -6)));
    EXPECT_THAT(car.Forward(), IsNear(Vec3(0, 0, -1)));
    // Changing the parent keeps the world scale of 2, and below a parent of scale 4 that is 0.5.
    EXPECT_THAT(car.LocalScale(), IsNear(Vec3(0.5f)));
    // Car already hangs below Other, so this would close a loop.
    EXPECT_THROW(Named("Other")->transform->SetParent(&car), std::logic_error);
}

TEST_F(Transforms, ReplacingOneAngleKeepsTheOtherTwoAlsoPastTheVertical) {
    OpenScene("[{name: Pivot, rotation: [0, 30, 0], children: [{name: Wheel}]}]");
    Transform& wheel = *Named("Wheel")->transform;
    wheel.SetLocalEulerAngles({120, -20, 0});
    // The same rotation could also be read as (60, 160, 180). The angles come back as they were
    // set, only brought into the range from 0 to 360.
    EXPECT_THAT(wheel.LocalEulerAngles(), IsNear(Vec3(120, 340, 0)));
    wheel.SetEulerAngles({200, 10, 5});
    EXPECT_THAT(wheel.EulerAngles(), IsNear(Vec3(200, 10, 5)));
}

TEST_F(Transforms, AFlattenedParentGivesNoNaN) {
    OpenScene("[{name: Flat, scale: 0}, {name: Coin, position: [1, 2, 3]}]");
    Named("Coin")->transform->SetParent(Named("Flat")->transform);
    Named("Flat")->transform->SetLocalScale(Vec3(1));
    // A scale of 0 cannot be inverted, so the coin's place is lost. It falls back to local
    // position 0 and scale 1, which shows once the parent has its size again.
    EXPECT_THAT(Named("Coin")->transform->Position(), IsNear(Vec3(0)));
    EXPECT_THAT(Named("Coin")->transform->WorldScale(), IsNear(Vec3(1)));
}

TEST_F(Transforms, RectanglesHangFromTheirAnchorsAndKeepTheirPlaceWhenMoved) {
    OpenScene(R"(
- name: Panel
  rect: {pivot: [0, 0], size: [800, 600]}
  children:
    - {name: Corner, rect: {anchor: top-right, position: [-10, -20], size: [100, 50]}}
    - {name: Inset, rect: {anchor: stretch, margin: [10, 20, 30, 40]}}
    - {name: Cover})");
    const auto corner = Named<RectTransform>("Corner");
    const auto inset = Named<RectTransform>("Inset");
    // The corner hangs from the panel's top right: 800 - 10 and 600 - 20.
    EXPECT_THAT(corner->Position(), IsNear(Vec3(790, 580, 0)));
    EXPECT_THAT(inset->TransformPoint({inset->LocalRect().min, 0}), IsNear(Vec3(10, 20, 0)));

    Named<RectTransform>("Panel")->SetSize({400, 600});
    EXPECT_THAT(corner->Position(), IsNear(Vec3(390, 580, 0)));
    // The margins take 10 + 30 from the width and 20 + 40 from the height. Cover, which has no
    // rect of its own, fills its parent.
    EXPECT_EQ(inset->Size(), Vec2(360, 540));
    EXPECT_EQ(Named<RectTransform>("Cover")->Size(), Vec2(400, 600));

    inset->SetParent(corner);
    // The stretched rectangle now hangs from one of 100 by 50, yet keeps its size and place, so
    // its margins must have been worked out anew.
    EXPECT_EQ(inset->Size(), Vec2(360, 540));
    EXPECT_THAT(inset->TransformPoint({inset->LocalRect().min, 0}), IsNear(Vec3(10, 20, 0)));
}

}  // namespace
}  // namespace engine
