#include "engine/physics/Rigidbody.h"
#include "engine/scene/Service.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

struct PointKeeper : Component {
    void Describe(Fields& fields) override { fields.Action("Keep", this, &PointKeeper::Keep); }
    void Keep(Vec3 point) { points.push_back(point); }
    std::vector<Vec3> points;
};
CONTENT_TYPE(PointKeeper);

using BallRewarded = GameTest;

TEST_F(BallRewarded, TheCirclingCarBreaksTheGateAndSetsOffTheZoneButOtherThingsDoNot) {
    Play("include steps/boot.steps");
    Service<engine::Files>().Mount("content/prefabs/props-on-the-circle.yaml", R"(
children:
  - {name: Left, active: false}
  - name: Zone
    position: [4.3, 0.5, 0]
    components:
      BoxCollider: {trigger: true}
      PointKeeper:
      Triggerer:
        actionVector3: [{on: ".:PointKeeper", call: Keep}]
        onTriggerExit: {call: object.SetActive, on: ../Left, with: true}
  - name: Gate
    position: [4.3, 0.5, 0]
    components: {BoxCollider: {trigger: true}, BreakableGate: }
    children:
      - {name: Piece, position: [0, 9, 0], components: {Rigidbody: {kinematic: true, gravity: false}, SphereCollider: }})");
    const auto props = Instantiate(Resources::LoadPrefab("props-on-the-circle"))->transform;
    const auto piece = props->GetComponentInChildren<Rigidbody>();

    WaitFor([&] { return !piece->isKinematic; }, 10);
    driver.Wait(0.1);
    EXPECT_NEAR(glm::length(piece->velocity), 5, 0.1f);
    EXPECT_NEAR(piece->velocity.y, 0, 0.01f);
    driver.Wait(3.5);
    EXPECT_FALSE(props->Find("Gate")->gameObject->IsActiveSelf());
    EXPECT_TRUE(props->Find("Left")->gameObject->IsActiveSelf());
    EXPECT_THAT(props->GetComponentInChildren<PointKeeper>()->points, testing::ElementsAre(Vec3(4.3f, 0.5f, 0)));
}

}  // namespace
}  // namespace tarnline
