/*
 * Lets the garage car drive its circle into a gate, a spike trap and a trigger zone, and checks
 * that the car sets off each one while a plain box does not. The props are placed by angle ahead
 * of the car, so it meets them one after another. The box is swept through them before the car
 * gets there and is then destroyed, so what happens later is the car's doing.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Service.h"
#include "engine/tween/Animator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/drift/Rotater.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

// Stands at the receiving end of the zone's action. Describe offers Keep by name, which lets the
// prefab text below call it.
struct PointKeeper : Component {
    void Describe(Fields& fields) override { fields.Action("Keep", this, &PointKeeper::Keep); }
    void Keep(Vec3 point) { points.push_back(point); }
    std::vector<Vec3> points;
};
CONTENT_TYPE(PointKeeper);

/// Keeps what it passes through.
struct Stranger : Component {
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.transform); }
    std::vector<Handle<Transform>> entered;
};

using BallRewarded = GameTest;

TEST_F(BallRewarded, TheCirclingCarBreaksTheGateSinksTheSpikesAndSetsOffAZoneButOtherThingsDoNot) {
    Play("include steps/boot.steps");
    // Mounted before the prefab is loaded by this name. Left starts inactive and is switched on
    // when something leaves the zone, so it tells that a pass is over.
    Service<engine::Files>().Mount("content/prefabs/zone-on-the-circle.yaml", R"(
children:
  - {name: Left, active: false}
  - name: Zone
    position: [0, 0.5, 0]
    components:
      BoxCollider: {trigger: true, size: [2, 1, 2]}
      PointKeeper:
      Triggerer:
        actionVector3: [{on: ".:PointKeeper", call: Keep}]
        onTriggerExit: {call: object.SetActive, on: ../Left, with: true}
)");

    // Each prop goes on the car's circle ahead of it, across its way.
    const Vec3 centre = Rotater::Instance->transform->Position();
    // Gives the car's angle on the circle in degrees, 0 towards +z and 90 towards +x, and its
    // distance from the centre on the ground.
    const auto bearing = [&] {
        const Vec3 from = LeagueManager::instance->currentCar->transform->Position() - centre;
        return std::pair{glm::degrees(std::atan2(from.x, from.z)), glm::length(Vec2(from.x, from.z))};
    };
    const auto [before, radius] = bearing();
    driver.Wait(0.1);
    // The bearing jumps from 180 to -180, so a plain subtraction could give the wrong way round:
    // 179 to -179 is a step of +2, not of -358.
    const float turning = engine::DeltaAngle(before, bearing().first) > 0 ? 1 : -1;
    const auto ahead = [&](const char* prefab, float degrees) {
        const auto prop = Instantiate(Resources::LoadPrefab(prefab))->transform;
        const float at = bearing().first + turning * degrees;
        prop->SetPosition(centre + radius * Vec3(std::sin(glm::radians(at)), 0, std::cos(glm::radians(at))));
        // Points the prop's own x axis outwards along the radius, so that its width lies across
        // the way: at bearing 90 the yaw is 0 and x leads straight out.
        prop->SetEulerAngles({0, at - 90, 0});
        return prop;
    };
    const auto gate = ahead("ballrewarded/gate", 110);
    const auto trap = ahead("ballrewarded/spike-trap", 180);
    const auto zone = ahead("zone-on-the-circle", 250);
    const Vec3 zoneAt = zone->Find("Zone")->Position();
    const auto pieces = gate->GetComponentsInChildren<Rigidbody>();
    const auto spikes = trap->GetComponentInChildren<engine::Animator>();
    const auto isKinematic = [](const Handle<Rigidbody>& piece) { return piece->isKinematic; };
    driver.Step();
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(spikes->CurrentState(), "Open");

    // A box that is swept through all three sets off none of them.
    const auto stranger = GameObject::Create("Stranger");
    stranger->AddComponent<BoxCollider>();
    const auto strangerSeen = stranger->AddComponent<Stranger>();
    for (const Vec3 place : {gate->Position(), trap->Position(), zoneAt}) {
        stranger->transform->SetPosition(place);
        driver.Wait(0.1);
        // Taken well away between props, so that each one sees the box both enter and leave.
        stranger->transform->SetPosition({0, 0.5f, -20});
        driver.Wait(0.1);
    }
    // Proves that the box did touch all three; without this, the quiet props below would prove
    // nothing.
    EXPECT_THAT(strangerSeen->entered,
                testing::IsSupersetOf(std::vector<Handle<Transform>>{gate, trap, zone->Find("Zone")}));
    EXPECT_TRUE(std::ranges::all_of(pieces, isKinematic));
    EXPECT_EQ(spikes->CurrentState(), "Open");
    EXPECT_THAT(zone->GetComponentInChildren<PointKeeper>()->points, testing::IsEmpty());
    Destroy(stranger);

    WaitFor([&] { return !std::ranges::all_of(pieces, isKinematic); }, 15);
    EXPECT_TRUE(std::ranges::none_of(pieces, isKinematic));
    // The boards fly off at about the push's speed; the posts drag their feet on the ground.
    for (const auto& piece : pieces) {
        const float flying = glm::length(Vec2(piece->velocity.x, piece->velocity.z));
        EXPECT_NEAR(flying, 5, piece->Name().ends_with("Board") ? 0.4 : 1.5) << piece->Name();
    }
    driver.Wait(3);
    EXPECT_FALSE(gate->gameObject->IsActiveSelf());

    WaitFor([&] { return spikes->CurrentState() == "Close"; }, 15);
    WaitFor([&] { return spikes->CurrentState() == "Open"; }, 5);
    // The car has left the zone by now, so the list is final: one call, with the zone's own
    // position and not the car's.
    WaitFor([&] { return zone->Find("Left")->gameObject->IsActiveSelf(); }, 15);
    EXPECT_THAT(zone->GetComponentInChildren<PointKeeper>()->points, testing::ElementsAre(zoneAt));
}

}  // namespace
}  // namespace tarnline
