#include <map>
#include <set>

#include <gmock/gmock.h>

#include "HighwayTest.h"
#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/economy/leagues/LeagueSettings.h"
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
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/flow/RivalGrid.h"
#include "game/highway/hud/RacingGameScreen.h"
#include "game/race/opponent/AICarBuilder.h"
#include "game/race/opponent/AICarSettings.h"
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

TEST_F(Rivals, AKnockedRivalGlidesOnToItsTargetNotByTheWayThatItHadAlreadyCome) {
    Open("");
    const auto hands = Named<AIMovementController>("Rival");
    Named<RaceAICar>("Rival")->currentSpeed = 0;
    hands->sensitivity = 300;
    Named("Rival")->transform->SetPosition({4, 0, 0});
    hands->RaceModeMovement(0);
    float x = 4;
    for (int i = 0; i < 60; ++i) x = hands->GetInput().carPos;
    ASSERT_NEAR(x, 0, 1e-4f);

    // A knock puts the car elsewhere and the car realigns its hands there; the way from 4 to 0 is not driven again.
    for (const float knockedTo : {-1.0f, 2.0f}) {
        Named("Rival")->transform->SetPosition({knockedTo, 0, 0});
        hands->RealignInputBoundary();
        x = hands->GetInput().carPos;
        EXPECT_GE(x, std::min(knockedTo, 0.0f) - 1e-4f) << knockedTo;
        EXPECT_LE(x, std::max(knockedTo, 0.0f) + 1e-4f) << knockedTo;
        for (int i = 0; i < 60; ++i) x = hands->GetInput().carPos;
        EXPECT_NEAR(x, 0, 1e-4f) << knockedTo;
    }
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

/// Rivals built by the race's factory on a grid of the test's own, in a race whose curves are told apart by their
/// level.
class RivalCars : public HighwayTest {
protected:
    RivalCars()
        : HighwayTest(R"(
aiBrainPrefab: {prefab: highway/rival-brain}
impossibleAICurve: [[0, 0.9], [1, 0.9]]
challengingAICurve: [[0, 0.3], [1, 0.3]]
easyAICurve: [[0, -0.5], [1, -0.5]]
)") {}
};

TEST_F(RivalCars, EachRivalIsNumberedAsItIsBuiltAndTakesTheStrengthOfItsNumber) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    OpenScene(OneGridScene(0));
    Step();
    const auto model = Resources::LoadPrefab("test/model");
    RaceEventManager::StartRacingScene(model);
    auto& data = *InGameDataController::instance;
    auto& factory = *RaceCarFactory::instance;
    const auto& properties = *RaceProperties::Instance();
    // The league's rival figures stand apart from those that the power levels give.
    const CarData rivalData{200, 70, 12};
    const CarData evaluated = data.Evaluate(0);
    ASSERT_NE(evaluated.speed, rivalData.speed);

    using enum RaceDifficulty;
    struct Case {
        RaceDifficulty race;
        int id;
        const Curve* curve;
        RaceDifficulty strength;
        float share;
        bool ownFigures;
    };
    const Case cases[] = {
        {EASY, 0, &properties.easyAICurve, EASY, 1, true},
        {EASY, 2, &properties.easyAICurve, EASY, 0.9f - 0.1f, true},
        {CHALLENGING, 0, &properties.challengingAICurve, CHALLENGING, 1, true},
        {CHALLENGING, 1, &properties.easyAICurve, EASY, 1 - 0.05f, false},
        {IMPOSSIBLE, 0, &properties.impossibleAICurve, IMPOSSIBLE, 1, true},
        {IMPOSSIBLE, 1, &properties.challengingAICurve, CHALLENGING, 1 - 0.05f, false},
        {IMPOSSIBLE, 2, &properties.easyAICurve, EASY, 1 - 0.1f, false},
    };
    for (const Case& want : cases) {
        data.raceDifficulty = want.race;
        data.aiData = rivalData;
        factory.currentAICount = want.id;
        const Handle<Car> rival = factory.CreateRaceAICar(model);
        const std::string label = fmt::format("{} #{}", EnumName(want.race), want.id);
        EXPECT_EQ(rival->indicatorID, want.id) << label;
        EXPECT_EQ(factory.currentAICount, want.id + 1) << label;
        EXPECT_EQ(rival->carDifficulty, want.strength) << label;
        EXPECT_FLOAT_EQ(rival->speedPercentage, want.share) << label;
        EXPECT_EQ(rival->speedCurve.Evaluate(0.5f), want.curve->Evaluate(0.5f)) << label;
        // The hardest rival of a race keeps its figures whole; the others take their share of their strength's.
        const CarData base = want.ownFigures ? rivalData : evaluated;
        const float share = want.strength == IMPOSSIBLE ? 1 : want.share;
        EXPECT_FLOAT_EQ(rival->carInfo.speed, base.speed * share) << label;
        EXPECT_FLOAT_EQ(rival->carInfo.acc, base.acc * share) << label;
        EXPECT_FLOAT_EQ(rival->GetTopSpeed(), base.speed * share) << label;
        Destroy(rival->gameObject);
        Step();
    }

    // At the start the rivals pull away from the grid one after another, the first hardest.
    std::vector<Handle<Car>> rivals;
    for (int id = 0; id < 3; ++id) {
        factory.currentAICount = id;
        rivals.push_back(factory.CreateRaceAICar(model));
    }
    StepSeconds(3);
    RaceEventManager::StartGame();
    const float playerAcc = RaceController::instance->playerCar->vehicle->Acceleration;
    for (const auto& rival : rivals)
        EXPECT_FLOAT_EQ(rival->vehicle->Acceleration, playerAcc + 20 + 3 * static_cast<float>(2 - rival->indicatorID));
}

/// The proving ground of the game's own content: the ordinary race, its traffic streaming from its pools, with three
/// rivals on the grid.
class RivalsRace : public engine::EngineTest {
protected:
    RivalsRace() : EngineTest(engine::Files::BesideProgram()) {}
};

/// Whether two cars' bodies, by their markers, overlap across and along the road.
bool Touching(const AITarget& a, const AITarget& b) {
    const DangerousBounds across = a.GetBounds();
    const DangerousBounds otherAcross = b.GetBounds();
    const auto along = [](const AITarget& car) {
        return std::pair{car.carRear->Position().z, car.carFront->Position().z};
    };
    const auto [rear, front] = along(a);
    const auto [otherRear, otherFront] = along(b);
    return across.minX < otherAcross.maxX && otherAcross.minX < across.maxX && rear < otherFront && otherRear < front;
}

TEST_F(RivalsRace, ThreeRivalsRaceThroughTheTrafficToTheFinishSteeringRoundMostOfIt) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    OpenScene("- {scene: highway-rivals}");
    StepUntil([] { return RaceController::instance && RaceController::instance->gameStarted; }, 30);
    auto& race = *RaceController::instance;

    struct Rival {
        Handle<Car> car;
        Handle<AIBrain> brain;
        Handle<AITarget> body;
        std::map<const AITarget*, bool> touching;
        /// Where each traffic car's nose was against the rival's, a frame ago.
        std::map<const AITarget*, float> lastGap;
        int passed = 0;
        int touches = 0;
        int plansIntoTheCar = 0;
    };
    std::vector<Rival> rivals;
    for (const auto& car : race.allCars) {
        if (car->type != CarType::AI) continue;
        const auto brain = car->GetComponentInChildren<AIBrain>();
        ASSERT_TRUE(brain);
        EXPECT_NE(std::find(RandomNames::names.begin(), RandomNames::names.end(), car->GetCarName()),
                  RandomNames::names.end());
        EXPECT_EQ(car->gameObject->name, "AI-" + car->GetCarName());
        EXPECT_EQ(brain->transform->Parent(), car->mainCollider->transform);
        EXPECT_EQ(brain->self, car->mainCollider->GetComponent<AITarget>());
        Rival& rival = rivals.emplace_back();
        rival.car = car;
        rival.brain = brain;
        rival.body = brain->self;
    }
    ASSERT_EQ(rivals.size(), 3u);
    const auto laneOf = [&race](float x) {
        const auto nearest = std::min_element(race.trafficLines.begin(), race.trafficLines.end(), [x](auto a, auto b) {
            return std::abs(a->Position().x - x) < std::abs(b->Position().x - x);
        });
        return static_cast<int>(nearest - race.trafficLines.begin());
    };

    const auto frame = [&] {
        const auto traffic = engine::FindObjectsOfType<AITarget>();
        for (auto& rival : rivals) {
            if (rival.car->IsLevelComplete()) continue;
            const auto& closest = rival.brain->closest;
            if (closest && !rival.brain->reachedTarget && laneOf(rival.brain->targetX) == closest->GetLineID())
                ++rival.plansIntoTheCar;

            const float nose = rival.body->carFront->Position().z;
            for (const auto& car : traffic) {
                if (car->carType != CarType::TRAFFIC) continue;
                const bool touching = Touching(*rival.body, *car);
                if (touching && !rival.touching[car.Get()]) ++rival.touches;
                rival.touching[car.Get()] = touching;
                // A car whose nose drops behind the rival's is passed; one that its pool takes back jumps away.
                const float gap = car->carFront->Position().z - nose;
                const auto last = rival.lastGap.find(car.Get());
                if (last != rival.lastGap.end() && last->second > -1 && gap <= -1 && last->second - gap < 5)
                    ++rival.passed;
                rival.lastGap[car.Get()] = gap;
            }
        }
        return std::all_of(rivals.begin(), rivals.end(),
                           [](const Rival& rival) { return rival.car->IsLevelComplete(); });
    };
    StepUntil(frame, 120);

    // Each rival finishes whole, having passed a good few cars of the streamed traffic. It plans for the nearest car it
    // sees and never into that car's lane. It plans again only when another car becomes the nearest, so one with a car
    // close beside it may keep its lane into a car ahead there; and it has nothing to brake with. So it may brush a
    // car now and then, but it steers round most: it passes more than twice as many as it touches.
    for (const auto& rival : rivals) {
        const auto& name = rival.car->GetCarName();
        EXPECT_TRUE(rival.car->IsLevelComplete()) << name;
        EXPECT_FALSE(rival.car->IsDeath()) << name;
        EXPECT_GE(rival.passed, 4) << name;
        EXPECT_EQ(rival.plansIntoTheCar, 0) << name;
        EXPECT_GT(rival.passed, 2 * rival.touches) << name;
    }
}

TEST_F(RivalsRace, EachRivalDrivesADrawnOpponentsCarInItsOwnPaintWithItsOwnMarkerRisingWithIt) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    OpenScene("- {scene: highway-rivals}");
    StepUntil([] { return RaceController::instance && RaceController::instance->gameStarted; }, 30);
    auto& race = *RaceController::instance;
    const auto& grid = *Named<RivalGrid>("Rivals");
    const auto& screen = *RacingGameScreen::instance;
    const auto funnel = race.currentLeague->LeagueRaceFunnel();
    ASSERT_EQ(race.AiCarIDs.size(), 3u);

    std::vector<Handle<Car>> rivals;
    for (const auto& car : race.allCars) {
        if (car->type == CarType::AI) rivals.push_back(car);
    }
    ASSERT_EQ(rivals.size(), 3u);
    std::sort(rivals.begin(), rivals.end(),
              [](const auto& a, const auto& b) { return a->indicatorID < b->indicatorID; });
    const auto paintOf = [](const Car& car, int slot) {
        return car.graphic->transform->Find("Chassis")->GetComponent<MeshRenderer>()->SharedMaterial(slot)->color;
    };
    for (int i = 0; i < 3; ++i) {
        const Car& rival = *rivals[size_t(i)];
        EXPECT_EQ(rival.indicatorID, i);
        // The drag race's opponent in the look of the record drawn, which has wheels and a body of its own.
        const std::string& look = funnel->cars[size_t(race.AiCarIDs[size_t(i)])].path;
        EXPECT_EQ(rival.graphic->name, look);
        const CarProp& prop = AICarBuilder::Instance()->GetCar(look);
        const auto chassis = rival.graphic->transform->Find("Chassis")->GetComponent<MeshRenderer>();
        EXPECT_EQ(chassis->mesh,
                  AICarBuilder::Instance()->GetMesh(prop.ChasisPath)->GetComponent<MeshRenderer>()->mesh);
        ASSERT_FALSE(prop.mainMaterialIndex.empty());
        for (const int slot : prop.mainMaterialIndex) EXPECT_EQ(paintOf(rival, slot), grid.paints[size_t(i)]) << look;
        const auto& marker = *screen.aiProgressUis[size_t(i)];
        EXPECT_TRUE(marker.gameObject->IsActiveSelf()) << i;
        EXPECT_EQ(marker.carNameText->GetText(), rival.GetCarName());
    }

    // Each pin rides at its rival's progress, and where two would cover each other their names keep clear.
    for (int sample = 0; sample < 8; ++sample) {
        StepSeconds(4);
        std::vector<float> namesAt;
        for (const auto& rival : rivals) {
            const auto& marker = *screen.aiProgressUis[size_t(rival->indicatorID)];
            const float progress = race.GetRaceProgressValue(rival->transform->Position().z);
            EXPECT_GT(progress, 0);
            const float pin = marker.rect->AnchoredPosition().y;
            EXPECT_NEAR(pin, marker.anchorYMax * progress, 2) << rival->GetCarName();
            namesAt.push_back(pin + marker.carNameText->Rectangle().AnchoredPosition().y);
        }
        std::sort(namesAt.begin(), namesAt.end());
        const float height = screen.aiProgressUis[0]->NameHeight();
        ASSERT_GT(height, 0);
        for (size_t i = 1; i < namesAt.size(); ++i) EXPECT_GE(namesAt[i] - namesAt[i - 1], height - 0.01f) << sample;
    }
}

}  // namespace
}  // namespace tarnline::highway
