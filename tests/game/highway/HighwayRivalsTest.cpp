#include <set>

#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/ai/AIBrain.h"
#include "game/highway/ai/AIMovementController.h"
#include "game/highway/ai/AITarget.h"
#include "game/highway/ai/FieldOfView.h"
#include "game/highway/ai/RandomNames.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/RaceController.h"
#include "support/EngineTest.h"

namespace tarnline::highway {
namespace {

using UI::Concretes::Leaderboard::RandomNames;

/// A car's collider with its four markers, `width` across, either side first.
std::string CarAt(std::string_view name, float x, float z, std::string_view extra = "", bool mirrored = false) {
    const char* left = mirrored ? "1" : "-1";
    const char* right = mirrored ? "-1" : "1";
    return fmt::format(R"(
- name: {}
  position: [{}, 0, {}]
  layer: Traffic
  components:
    BoxCollider: {{size: [2, 1, 4], trigger: true}}
    AITarget: {{carRear: ./Rear, carFront: ./Front, carLeft: ./Left, carRight: ./Right}}
    {}
  children:
    - {{name: Rear, position: [0, 0, -2]}}
    - {{name: Front, position: [0, 0, 2]}}
    - {{name: Left, position: [{}, 0, 0]}}
    - {{name: Right, position: [{}, 0, 0]}}
)",
                       name, x, z, extra, left, right);
}

/// One rival at the road's middle looking along +z, on a road of four lanes at -3.6, -1.2, 1.2 and 3.6.
class Rivals : public engine::EngineTest {
protected:
    Rivals() : EngineTest(engine::Files::BesideProgram()) {
        Mount("content/resources/Properties/RaceProperties.yaml", R"(
type: RaceProperties
speedConstant: 1
carWidth: 2
carLength: 4
Acc: 40
comboTime: 1
nosTime: 4
Speed: 150
addSpeed: 40
playerCurve: [[0, 1], [1, 1]]
)");
    }

    void Open(const std::string& cars) {
        OpenScene(R"(
- name: Race
  components: {RaceController: {trafficLines: [./L0, ./L1, ./L2, ./L3]}}
  children:
    - {name: L0, position: [-3.6, 0, 0]}
    - {name: L1, position: [-1.2, 0, 0]}
    - {name: L2, position: [1.2, 0, 0]}
    - {name: L3, position: [3.6, 0, 0]}
- name: Rival
  components: {AIMovementController: {}}
  children:
    - name: Hull
      layer: Traffic
      components:
        BoxCollider: {size: [2, 1, 4], trigger: true}
        AITarget: {carRear: ./Rear, carFront: ./Front, carLeft: ./Left, carRight: ./Right}
      children:
        - {name: Rear, position: [0, 0, -2]}
        - {name: Front, position: [0, 0, 2]}
        - {name: Left, position: [-1, 0, 0]}
        - {name: Right, position: [1, 0, 0]}
        - name: Brain
          components:
            AIBrain:
            FieldOfView: {viewRadius: 40, viewAngle: 60, treasureMask: [Traffic], obstacleMask: [Props]}
- {name: Wall, position: [-3.6, 0, 12], layer: Props, components: {BoxCollider: {size: [4, 2, 0.5]}}}
)" + cars);
        Named("Rival")->AddComponent<RaceAICar>();
        Step();
        brain = Named<AIBrain>("Brain");
        brain->Initialize();
        eyes = Named<FieldOfView>("Brain");
        Named<AITarget>("Hull")->Initialize(CarType::AI, Named<RaceAICar>("Rival"));
    }

    static void Kind(std::string_view car, CarType type) { Named<AITarget>(car)->Initialize(type, {}); }
    std::vector<std::string> Seen() const {
        std::vector<std::string> names;
        for (const auto& target : eyes->visibleTargets) names.push_back(target->gameObject->name);
        return names;
    }

    Handle<AIBrain> brain;
    Handle<FieldOfView> eyes;
};

TEST_F(Rivals, OnlyTrafficInTheConeAndInClearSightIsSeenNearestFirst) {
    Open(CarAt("Far", 1.2f, 30) + CarAt("Near", 3.6f, 8) + CarAt("Player", 0, 6) + CarAt("Other", -1.2f, 9) +
         CarAt("Behind", 0, -10) + CarAt("Wide", 30, 2) + CarAt("Hidden", -3.6f, 20));
    Kind("Player", CarType::PLAYER);
    Kind("Other", CarType::AI);
    for (const auto* car : {"Far", "Near", "Behind", "Wide", "Hidden"}) Kind(car, CarType::TRAFFIC);
    Kind("Far", CarType::POLICE);

    eyes->FindVisibleTargets();
    EXPECT_THAT(Seen(), testing::ElementsAre("Near", "Far"));
    EXPECT_EQ(eyes->currentAmount, 2);
    // The rival planned for the nearest: the lanes of both are taken, and lane 1 is nearer than lane 0.
    EXPECT_EQ(brain->closest->gameObject->name, "Near");
    EXPECT_FLOAT_EQ(brain->targetX, -1.2f);
    EXPECT_FALSE(brain->reachedTarget);
    EXPECT_EQ(brain->currentState, AIBrain::AIState::MOVE);
}

TEST_F(Rivals, AHiddenCarStaysListedButASearchThatSeesNothingEmptiesTheList) {
    Open(CarAt("Ahead", -3.6f, 20) + CarAt("Open", 3.6f, 20));
    Named("Wall")->transform->SetPosition({50, 0, 0});
    eyes->FindVisibleTargets();
    EXPECT_THAT(Seen(), testing::ElementsAre("Ahead", "Open"));

    // The wall now stands between the rival and the car ahead: it is listed still, though not counted.
    Named("Wall")->transform->SetPosition({-1.8f, 0, 10});
    eyes->FindVisibleTargets();
    EXPECT_THAT(Seen(), testing::ElementsAre("Ahead", "Open"));
    EXPECT_EQ(eyes->currentAmount, 1);

    Named("Open")->transform->SetPosition({3.6f, 0, -20});
    eyes->FindVisibleTargets();
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(eyes->currentAmount, 0);
}

TEST_F(Rivals, CarsThatGoAllAtOnceAllLeaveTheListAndTheBrainHearsOfEach) {
    Open(CarAt("A", -1.2f, 15) + CarAt("B", 1.2f, 18) + CarAt("C", 3.6f, 22) + CarAt("D", 0, 25) +
         CarAt("E", 1.2f, 28));
    eyes->FindVisibleTargets();
    ASSERT_EQ(Seen().size(), 5u);

    // Three leave the sphere and one is destroyed before the next search: none is skipped while the list shrinks.
    Named("A")->transform->SetPosition({-1.2f, 0, 90});
    Named("B")->transform->SetPosition({1.2f, 0, 95});
    Named("E")->transform->SetPosition({1.2f, 0, 99});
    Destroy(Named("C"));
    Step();
    eyes->FindVisibleTargets();
    EXPECT_THAT(Seen(), testing::ElementsAre("D"));
    EXPECT_EQ(brain->closest->gameObject->name, "D");
}

TEST_F(Rivals, BothLateralTestsHoldWhicheverWayTheMarkersWerePlaced) {
    for (const bool mirrored : {false, true}) {
        Open(CarAt("Car", 2, 10, "", mirrored));
        const auto car = Named<AITarget>("Car");
        const DangerousBounds span = car->GetBounds();
        EXPECT_FLOAT_EQ(span.minX, 1) << mirrored;
        EXPECT_FLOAT_EQ(span.maxX, 3) << mirrored;
        EXPECT_EQ(span.ToString(), "[1.0,3.0]");

        // The rival's hull spans -1..1 at x 0: its right side touches the car's left.
        const auto& self = *Named<AITarget>("Hull");
        EXPECT_TRUE(car->IsInside(self)) << mirrored;
        Named("Rival")->transform->SetPosition({-0.5f, 0, 0});
        EXPECT_FALSE(car->IsInside(self)) << mirrored;
    }
    // A car of width 2 reaches 2.8 each side: a stretch between its reaches is no danger.
    const DangerousBounds span{2, 3};
    for (const auto& [x, inside] :
         {std::pair{-0.75f, true}, {-0.85f, false}, {5.75f, true}, {5.85f, false}, {2.5f, false}})
        EXPECT_EQ(span.IsInside(x), inside) << x;
}

TEST_F(Rivals, TheNearestFreeLaneIsChosenTheLowerOnATieAndAnyLaneWhenAllAreTaken) {
    // The rival stands at 0, as far from lane 1 as from lane 2.
    Open(CarAt("A", -3.6f, 10) + CarAt("B", 3.6f, 12));
    eyes->FindVisibleTargets();
    EXPECT_FLOAT_EQ(brain->GetSafePos(), -1.2f);
    Named("A")->transform->SetPosition({-1.2f, 0, 10});
    eyes->FindVisibleTargets();
    EXPECT_FLOAT_EQ(brain->GetSafePos(), 1.2f);

    Open(CarAt("A", -3.6f, 10) + CarAt("B", -1.2f, 12) + CarAt("C", 1.2f, 14) + CarAt("D", 3.6f, 16));
    eyes->FindVisibleTargets();
    std::set<float> chosen;
    for (int i = 0; i < 200; ++i) chosen.insert(brain->GetSafePos());
    EXPECT_THAT(chosen, testing::ElementsAre(-3.6f, -1.2f, 1.2f, 3.6f));
    EXPECT_EQ(brain->closest->gameObject->name, "A");
}

TEST_F(Rivals, ARivalArrivesWithinAFifthOfAUnitAndWandersOnAnEmptyRoadOnlyWhenFast) {
    Open("");
    RaceController::instance->gameStarted = true;
    RaceController::instance->tutorialLevel = false;
    const auto vehicle = Named<RaceAICar>("Rival");
    brain->SetTarget(0.3f);
    brain->CheckTarget();
    EXPECT_FALSE(brain->reachedTarget);
    brain->SetTarget(0.2f);
    brain->DriveCar();
    EXPECT_TRUE(brain->reachedTarget);

    for (const auto& [speed, wanders] : {std::pair{80.0f, false}, {81.0f, true}}) {
        vehicle->currentSpeed = speed;
        brain->reachedTarget = true;
        brain->targetX = 0.2f;
        brain->DriveCar();
        EXPECT_EQ(brain->reachedTarget, !wanders) << speed;
        if (wanders) EXPECT_LE(std::abs(brain->targetX), 5.3f);
    }
}

TEST_F(Rivals, TheDragGlidesToTheTargetAndAStandingCarTakesItsFullStepAtOnce) {
    Open("");
    const auto hands = Named<AIMovementController>("Rival");
    const auto vehicle = Named<RaceAICar>("Rival");
    hands->sensitivity = 300;

    // Standing: the step is whole and finite from the start.
    vehicle->currentSpeed = 0;
    hands->RaceModeMovement(2.4f);
    EXPECT_FLOAT_EQ(hands->signedPPF, 12);
    float x = hands->GetInput().carPos;
    EXPECT_GT(x, 0);
    EXPECT_TRUE(std::isfinite(x));
    for (int i = 0; i < 40; ++i) x = hands->GetInput().carPos;
    EXPECT_NEAR(x, 2.4f, 1e-4f);

    // Moving: the step ramps up from nothing over three times the sideways distance's travel time.
    vehicle->currentSpeed = 24;
    hands->RaceModeMovement(-3.6f);
    EXPECT_EQ(hands->signedPPF, 0);
    StepSeconds(0.3);
    EXPECT_LT(hands->signedPPF, -3);
    EXPECT_GT(hands->signedPPF, -12);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hands->signedPPF, -12);
}

TEST_F(Rivals, ABrainThatCarsWouldBlindOrThatCastsNoConeRayIsRefusedAtLoad) {
    for (const auto& [fields, reason] : {std::pair{"obstacleMask: [Props, Traffic]", "cars' layers"},
                                         {"obstacleMask: [Car]", "cars' layers"},
                                         {"viewAngle: 10, meshResoultion: 0.05", "at least one cone ray"}}) {
        EXPECT_THAT([&] { OpenScene(fmt::format("- {{name: Brain, components: {{FieldOfView: {{{}}}}}}}", fields)); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(reason)))
            << fields;
    }
    EXPECT_NO_THROW(OpenScene("- {name: Brain, prefab: highway/rival-brain}"));
}

TEST_F(Rivals, TheNamesAreTwoHundredAndSixtyEightDistinctFirstNames) {
    const std::set<std::string_view> names(RandomNames::names.begin(), RandomNames::names.end());
    EXPECT_EQ(names.size(), 268u);
    std::set<std::string_view> drawn;
    for (int i = 0; i < 4000; ++i) drawn.insert(RandomNames::GetRandomName());
    EXPECT_GT(drawn.size(), 250u);
    for (const auto name : drawn) EXPECT_TRUE(names.contains(name));
}

/// The proving ground of the game's own content: three rivals behind the player, and cars stopped in the lanes.
class RivalsRace : public engine::EngineTest {
protected:
    RivalsRace() : EngineTest(engine::Files::BesideProgram()) {}
};

TEST_F(RivalsRace, ThreeRivalsSteerRoundTheStalledCarsAndAllReachTheFinish) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    OpenScene("- {scene: highway-rivals}");
    StepUntil([] { return RaceController::instance && RaceController::instance->gameStarted; }, 30);
    auto& race = *RaceController::instance;

    std::vector<Handle<Car>> rivals;
    for (const auto& car : race.allCars) {
        if (car->type == CarType::AI) rivals.push_back(car);
    }
    ASSERT_EQ(rivals.size(), 3u);
    std::set<const AIBrain*> brains;
    for (const auto& rival : rivals) {
        EXPECT_NE(std::find(RandomNames::names.begin(), RandomNames::names.end(), rival->GetCarName()),
                  RandomNames::names.end());
        EXPECT_EQ(rival->gameObject->name, "AI-" + rival->GetCarName());
        const auto brain = rival->GetComponentInChildren<AIBrain>();
        ASSERT_TRUE(brain);
        EXPECT_EQ(brain->transform->Parent(), rival->mainCollider->transform);
        EXPECT_EQ(brain->self, rival->mainCollider->GetComponent<AITarget>());
        brains.insert(brain.Get());
    }
    EXPECT_EQ(brains.size(), 3u);

    // Whenever a rival has planned for a stalled car, it heads for another lane than that car's.
    std::vector<Handle<AITarget>> stalled;
    for (const auto& target : Named("Stalled")->GetComponentsInChildren<AITarget>()) stalled.push_back(target);
    ASSERT_EQ(stalled.size(), 7u);
    const auto laneOf = [&race](float x) {
        const auto nearest = std::min_element(race.trafficLines.begin(), race.trafficLines.end(), [x](auto a, auto b) {
            return std::abs(a->Position().x - x) < std::abs(b->Position().x - x);
        });
        return static_cast<int>(nearest - race.trafficLines.begin());
    };
    std::vector<std::set<const AITarget*>> plannedFor(rivals.size());
    int intoTheCar = 0;
    const auto finished = [&] {
        for (size_t i = 0; i < rivals.size(); ++i) {
            const auto brain = rivals[i]->GetComponentInChildren<AIBrain>();
            if (!brain->closest || brain->reachedTarget) continue;
            if (std::find(stalled.begin(), stalled.end(), brain->closest) == stalled.end()) continue;
            plannedFor[i].insert(brain->closest.Get());
            if (laneOf(brain->targetX) == brain->closest->GetLineID()) ++intoTheCar;
        }
        return std::all_of(rivals.begin(), rivals.end(),
                           [](const Handle<Car>& rival) { return rival->IsLevelComplete(); });
    };
    StepUntil(finished, 120);
    EXPECT_EQ(intoTheCar, 0);
    // A rival may have a traffic car or another rival in its eyes as it passes a stalled one, so not every rival plans
    // round every stalled car; but each plans round most of them, and between them they see all.
    std::set<const AITarget*> seenByAny;
    for (size_t i = 0; i < rivals.size(); ++i) {
        EXPECT_GE(rivals[i]->transform->Position().z, race.GetEndPos()) << rivals[i]->GetCarName();
        EXPECT_GE(plannedFor[i].size(), stalled.size() - 1) << rivals[i]->GetCarName();
        seenByAny.insert(plannedFor[i].begin(), plannedFor[i].end());
    }
    EXPECT_EQ(seenByAny.size(), stalled.size());
}

}  // namespace
}  // namespace tarnline::highway
