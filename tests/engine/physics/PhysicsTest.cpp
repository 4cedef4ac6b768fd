/*
 * Runs small scenes through the engine and compares contacts, motion and query results with values
 * worked out by hand. Most tests open a scene from text, set a velocity or move a transform, step,
 * and then read what a ContactProbe stored: "+" and a name for an entry, "-" for an exit. The
 * order of those strings is part of what is expected. Sweeps are also checked alone, with random
 * shapes and no scene.
 */
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes its contacts, and moves its object by the transform.
struct ContactProbe : Component {
    // The name given here is the key by which the scene texts below set the speed, as in
    // `velocity: [600, 0, 0]`.
    void Describe(Fields& fields) override { fields("velocity", velocity); }
    void Update() override {
        // A probe at rest leaves its transform unwritten. World space keeps the path straight when
        // the object or its parent is turned.
        if (velocity != Vec3(0)) transform->Translate(velocity * Time::Delta(), Space::World);
    }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Name());
        // Runs inside the contact callback and after the note is stored, so an entry is on record
        // even when the reaction destroys or disables a collider.
        if (reaction) reaction();
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }

    Vec3 velocity;
    std::vector<std::string> heard;
    std::vector<Collision> collisions;
    std::function<void()> reaction;
};
CONTENT_TYPE(ContactProbe);

class PhysicsTest : public EngineTest {
protected:
    static const std::vector<std::string>& HeardBy(std::string_view name) { return Named<ContactProbe>(name)->heard; }

    /// Both cross in the next step. `Second` is listed first and starts nearer, but is slower.
    void OpenCloseRace() {
        OpenScene(finish + R"(
- {name: Second, position: [533, 0, 3], components: {BoxCollider: {}}}
- {name: First, position: [530, 0, -3], components: {BoxCollider: {}}}
)");
        Step(2);
        // Second's front face has 6.495 of its 12 units to go to the finish, a fraction of 0.54.
        // First has 9.495 of 20, which is 0.47, and so arrives earlier.
        Named<Transform>("Second")->Translate({12, 0, 0});
        Named<Transform>("First")->Translate({20, 0, 0});
    }

    const std::string finish = R"(
- name: Finish
  position: [540, 0, 0]
  components: {BoxCollider: {size: [0.01, 6, 16], trigger: true}, ContactProbe: {}}
)";
    const std::string debris = R"(
- {name: Floor, position: [0, -1, 0], components: {BoxCollider: {size: [200, 2, 200]}}}
- name: Crate
  position: [2, 3, 0]
  components: {Rigidbody: {}, BoxCollider: {center: [0, 0.5, 0]}, ContactProbe: {}}
)";
};

// Nose never moves by itself: its parent carries it, at 60 frames a second by 10 units a frame,
// past a trigger 0.01 thick. The second collider is a trigger too, so two triggers must also
// notice each other.
TEST_F(PhysicsTest, AFastColliderMovedByItsParentNeverMissesAThinTrigger) {
    for (const char* collider : {"BoxCollider: {size: 0.2}", "SphereCollider: {radius: 0.1, trigger: true}"}) {
        OpenScene(finish + R"(
- name: Car
  position: [3, 0, 0]
  components: {Rigidbody: {kinematic: true}, ContactProbe: {velocity: [600, 0, 0]}}
  children:
    - {name: Nose, rotation: [10, 30, 0], components: {ContactProbe: {}, )" +
                  collider + "}}");
        StepSeconds(2);
        EXPECT_THAT(HeardBy("Finish"), ElementsAre("+Nose", "-Nose"));
        EXPECT_THAT(HeardBy("Nose"), ElementsAre("+Finish", "-Finish"));
        // The car has a Rigidbody but no collider of its own, and still hears of the contacts of
        // its child's collider.
        EXPECT_THAT(HeardBy("Car"), ElementsAre("+Finish", "-Finish"));
    }
}

TEST_F(PhysicsTest, EntriesOfOneStepComeInCrossingOrder) {
    OpenCloseRace();
    Step();
    // Both entries come before either exit, although First is through at 0.53 of the step and
    // Second arrives only at 0.54.
    EXPECT_THAT(HeardBy("Finish"), ElementsAre("+First", "+Second", "-Second", "-First"));
}

TEST_F(PhysicsTest, AHandlerMayEndTheTriggerOrALaterArrival) {
    OpenCloseRace();
    Named<ContactProbe>("Finish")->reaction = [] { Destroy(GameObject::Find("Second")); };
    Step();
    // Second is destroyed while First's entry is being told, so neither its entry nor its exit is
    // heard.
    EXPECT_THAT(HeardBy("Finish"), ElementsAre("+First", "-First"));

    // Opening the scene again brings a new probe with an empty list and no reaction.
    OpenCloseRace();
    Named<ContactProbe>("Finish")->reaction = [] { Named<Collider>("Finish")->SetEnabled(false); };
    Step();
    // Once the trigger is disabled, Second's arrival is dropped, and First gets no exit either.
    EXPECT_THAT(HeardBy("Finish"), ElementsAre("+First"));
}

TEST_F(PhysicsTest, TeleportingAndEnablingDoNotSweep) {
    OpenCloseRace();
    // First has already been moved from 530 to 550. Teleporting it to where it stands drops that
    // path, which would otherwise cross the finish at 540.
    Physics::Teleport(Named<Transform>("First"));
    // Switching Second off and on makes it start afresh at 545, so its way from 533 is forgotten
    // as well.
    Named("Second")->SetActive(false);
    Named("Second")->SetActive(true);
    Step(2);
    EXPECT_THAT(HeardBy("Finish"), IsEmpty());

    // Arriving inside a trigger still counts as an entry. It is told once, however many steps the
    // collider then stays.
    Physics::Teleport(Named<Transform>("First"), {540, 0, 0});
    Step(10);
    EXPECT_THAT(HeardBy("Finish"), ElementsAre("+First"));
}

TEST_F(PhysicsTest, TwoThatMoveMeetOnlyWhereBothAreAtOnce) {
    OpenScene(R"(
- {name: Lead, position: [3, 0, 0], components: {BoxCollider: {trigger: true}, ContactProbe: {velocity: [600, 0, 0]}}}
- {name: Chaser, components: {BoxCollider: {}, ContactProbe: {velocity: [600, 0, 0]}}}
- {name: Oncoming, position: [500, 0, 0], components: {SphereCollider: {}, ContactProbe: {velocity: [-600, 0, 0]}}}
)");
    // Chaser's path in one frame runs over the place where Lead began, but the gap of 3 between
    // them never changes. Lead and Oncoming close in at 1200 units a second and meet after about
    // 0.41 s.
    StepSeconds(1);
    EXPECT_THAT(HeardBy("Lead"), ElementsAre("+Oncoming", "-Oncoming"));
    EXPECT_THAT(HeardBy("Chaser"), IsEmpty());
}

TEST_F(PhysicsTest, ACarThatCirclesAPivotEntersOnceALap) {
    OpenScene(R"(
- {name: Gate, position: [-6, 0, 0], components: {BoxCollider: {trigger: true}, ContactProbe: {}}}
- {name: Pivot, children: [{name: Car, position: [6, 0, 0], components: {BoxCollider: {size: [2, 1, 4]}}}]}
)");
    // 240 frames of 3 degrees make 720 degrees, or two laps. The car overlaps the gate for several
    // frames in a row while it turns, and this must count as one visit.
    for (int frame = 0; frame < 240; ++frame) {
        Named<Transform>("Pivot")->Rotate({0, 3, 0});
        Step();
    }
    EXPECT_THAT(HeardBy("Gate"), ElementsAre("+Car", "-Car", "+Car", "-Car"));
}

TEST_F(PhysicsTest, QueriesSeeTriggersByLayerWhereTheyAreNow) {
    OpenScene(R"(
- {name: Own, components: {BoxCollider: {size: 2}}}
- {name: Wall, position: [20, 0, 0], rotation: [0, 45, 0], components: {BoxCollider: {size: [2, 2, 10]}}}
- {name: Ball, position: [0, 50, 0], scale: 2, components: {SphereCollider: {radius: 1, trigger: true}}}
)");
    const Layer scenery{5};
    Named("Wall")->layer = scenery;
    // No step follows this move, so the queries below have to read the transform as it is now.
    Named<Transform>("Ball")->SetPosition({10, 0, 0});

    // The ray starts inside Own, which is not reported. Its direction has length 3, yet the
    // distance comes back in world units.
    const auto ball = Physics::Raycast(Vec3(0), {3, 0, 0});
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->collider->Name(), "Ball");
    // Scale 2 makes the radius 2, so the surface is at 10 - 2 = 8; the shorter ray of 7.9 below
    // ends before it.
    EXPECT_NEAR(ball->distance, 8, 2e-3);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), worldRight, 7.9f));

    // The mask lets the ray pass through Ball, which is nearer but on another layer.
    const auto wall = Physics::Raycast(Vec3(0), worldRight, infinity, LayerMask::Only(scenery));
    ASSERT_TRUE(wall);
    // The wall reaches 1 from its centre to its face. Turned by 45 degrees, that is 1 / cos 45 =
    // 1.414 along the ray.
    EXPECT_NEAR(wall->point.x, 20 - std::sqrt(2.0f), 2e-3);
    EXPECT_NEAR(AngleBetween(wall->normal, {-1, 0, 1}), 0, 0.5);

    // The sphere spans x from -0.1 to 8.1, so it reaches into Own, which ends at 1, and just into
    // Ball, which begins at 8.
    EXPECT_THAT(Physics::OverlapSphere({4, 0, 0}, 4.1f), ElementsAre(Named<Collider>("Own"), Named<Collider>("Ball")));
    EXPECT_THAT(Physics::OverlapSphere({4, 0, 0}, 4.1f, LayerMask::Only(scenery)), IsEmpty());
    // The nearest edge of Own, at (1, 1), is 1.414 away, more than the radius of 1.3.
    EXPECT_THAT(Physics::OverlapSphere({2, 2, 0}, 1.3f), IsEmpty()) << "within the bounds of a corner only";
}

TEST(GeometryTest, SweepsAgreeWithArithmeticForLongThinBoxesFarAway) {
    // The fixed seed gives the same shapes in each run, so a failing round can be repeated.
    RandomStream random(7);
    for (int round = 0; round < 5000; ++round) {
        const PlacedForm wall{{{0.005f, random.Range(20.0f, 30.0f), random.Range(20.0f, 500.0f)}}, {3000, 0, 0}, {}};
        PlacedForm box{{glm::abs(random.InsideUnitSphere()) * 2.0f},
                       Vec3(2990, 0, 0) + random.InsideUnitSphere() * 4.0f,
                       round % 2 == 0 ? Quat() : FromEuler(random.InsideUnitSphere() * 180.0f)};
        // The box starts at x 2986 or beyond, which leaves a gap under 14. A motion of at least 19
        // therefore always reaches the wall.
        const Vec3 motion = Vec3(20, 0, 0) + random.InsideUnitSphere();
        // The wall is not turned, so the box meets a flat face across x. The gap between the
        // bounds is then the exact way to go, for a turned box too.
        const float gap = wall.WorldBounds().min.x - box.WorldBounds().max.x;

        const auto hit = Sweep(box, motion, wall);
        ASSERT_TRUE(hit) << round;
        ASSERT_NEAR(hit->fraction * motion.x, gap, 0.01f) << round;
        // The same motion, cut to end 0.05 before the wall, must miss. With a gap of 8 and a
        // motion of 20 in x, the hit is at 0.4 and the cut motion is 0.3975 of the whole.
        ASSERT_FALSE(Sweep(box, motion * ((gap - 0.05f) / motion.x), wall)) << round;
    }
}

TEST_F(PhysicsTest, DebrisFallsRestsAndWakesAgain) {
    OpenScene(debris);
    const Handle<Rigidbody> crate = Named<Rigidbody>("Crate");
    StepSeconds(0.5);
    // Half a second at 9.81 gives 4.905. The crate has fallen about 1.2 of its 3 units, so nothing
    // has touched it yet.
    EXPECT_NEAR(crate->velocity.y, -4.905f, 1e-3);
    StepUntil([&] { return crate->IsSleeping(); }, 5);
    // The box is centred 0.5 above the crate's position, so the position is at its base and comes
    // to rest on the floor's top, y 0.
    EXPECT_NEAR(crate->transform->Position().y, 0, 0.05f);
    const std::vector<Collision>& collisions = Named<ContactProbe>("Crate")->collisions;
    // Lying on the floor must not be told again as new collisions. The size is asserted because
    // the first element is read next.
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].other->Name(), "Floor");
    EXPECT_NEAR(collisions[0].normal.y, 1, 1e-3);

    Step(2);
    const uint32_t revision = crate->transform->Revision();
    Step(10);
    // An unchanged revision shows that a sleeping body does not write its transform.
    EXPECT_EQ(crate->transform->Revision(), revision);

    // The crate sleeps on this floor and has to wake when it goes. A fall of one second covers
    // about 4.9 units.
    Named("Floor")->SetActive(false);
    StepSeconds(1);
    EXPECT_LT(crate->transform->Position().y, -4);
}

TEST_F(PhysicsTest, AnExplosionThrowsTheSameWayInEveryRun) {
    std::vector<Vec3> landings;
    for (int run = 0; run < 2; ++run) {
        // Both runs have to begin from the same engine state, or their landings could not be
        // compared exactly.
        Restart();
        OpenScene(debris);
        const Handle<Rigidbody> crate = Named<Rigidbody>("Crate");
        // The crate's nearest face, at x 1.5, is 5 units from the blast, half of the radius 10. A
        // force of 200 on a mass of 1 for 0.02 s gives a speed of 4, visible before any step.
        crate->AddExplosionForce(400, {-3.5f, 3.5f, 0}, 10);
        EXPECT_NEAR(crate->velocity.x, 4, 1e-4) << "half of 400 for one step";
        // The push acts 0.5 above the centre of mass, an angular impulse of 0.5. A unit cube of
        // mass 1 has an inertia of 1/6, which gives a spin of 3.
        crate->AddForceAtPosition({0, 0, 1}, {2, 4, 0}, ForceMode::Impulse);
        Step(2);
        EXPECT_NEAR(crate->angularVelocity.x, 3, 0.1f);
        StepUntil([&] { return crate->IsSleeping(); }, 10);
        landings.push_back(crate->transform->Position());
    }
    // Equal to the last bit, not merely near.
    EXPECT_EQ(landings[0], landings[1]);
    EXPECT_GT(landings[0].x, 4);
}

TEST_F(PhysicsTest, AFlyingPieceThatIsPutBackStaysThere) {
    OpenScene(debris);
    const Handle<Rigidbody> crate = Named<Rigidbody>("Crate");
    // Flights of 10 to 15 frames catch the crate at different moments of its fall.
    for (int frames = 10; frames < 16; ++frames) {
        crate->isKinematic = false;
        Step(frames);
        EXPECT_LT(crate->transform->Position().y, 3);
        crate->isKinematic = true;
        crate->transform->SetPosition({2, 3, 0});
        // These steps give a leftover result of the simulation the chance to move the crate away
        // again, which must not happen.
        Step(3);
        EXPECT_EQ(crate->transform->Position(), Vec3(2, 3, 0));
        EXPECT_EQ(crate->velocity, Vec3(0));
    }
}

TEST_F(PhysicsTest, ACarShovesSleepingDebris) {
    OpenScene(debris + "- {name: Car, position: [-4, 0.6, 0], components: {BoxCollider: {}, ContactProbe: {}}}");
    StepUntil([] { return Named<Rigidbody>("Crate")->IsSleeping(); }, 5);
    // The car waits until the crate sleeps, and hovers 0.1 above the floor. It has no Rigidbody:
    // moving its transform alone must wake and push the crate. In 1.5 s it goes from -4 to 8, with
    // the crate ahead of it.
    Named<ContactProbe>("Car")->velocity = {8, 0, 0};
    StepSeconds(1.5);
    EXPECT_GT(Named<Transform>("Crate")->Position().x, 8);
}

}  // namespace
}  // namespace engine
