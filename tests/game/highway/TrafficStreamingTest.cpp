/*
 * Checks the traffic that streams past the player: blocks with slots for cars are set ahead,
 * filled from a pool of cars and cycled once they are far behind. Each test first mounts its
 * choice of cars and blocks with Properties and then calls Open, which builds the race and puts a
 * plain marker in the player's place, so the traffic can be tested without driving. Counters run
 * on across blocks and decide which car fills a slot and which block comes next. Roadworks, nitro
 * tubes, the finish and the start lights are covered as well.
 */
#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/NosController.h"
#include "game/highway/traffic/GameScenario.h"
#include "game/highway/traffic/GameScenarioController.h"
#include "game/highway/traffic/GameScenarioProperties.h"
#include "game/highway/traffic/RoadProps.h"
#include "game/highway/traffic/StartAndFinish.h"
#include "support/EngineTest.h"

namespace tarnline::highway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With more than two cars the id is the counter modulo one less than the count: of 4 cars, counter
// 5 gives 5 mod 3 = 2, and id 3 never comes. One or two cars give id 0 each time, and no cars give
// -1, which stands for no car.
TEST(TrafficRules, OrdinarySlotsCycleThroughAllButTheLastCarAndFewCarsGiveTheFirst) {
    const struct {
        int count;
        std::vector<int> ids;
    } cases[] = {
        {4, {0, 1, 2, 0, 1, 2}}, {3, {0, 1, 0, 1, 0, 1}},       {2, {0, 0, 0, 0, 0, 0}},
        {1, {0, 0, 0, 0, 0, 0}}, {0, {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        ids.reserve(6);
        for (int counter = 0; counter < 6; ++counter) ids.push_back(OrdinaryCarId(counter, c.count));
        EXPECT_EQ(ids, c.ids) << c.count << " cars";
    }
}

// Counter 0 is empty, and so is each counter that leaves 1 when divided by 5.
TEST(TrafficRules, TheFirstTwoBlocksAndEveryFifthAfterAreEmpty) {
    std::vector<int> empty;
    for (int counter = 0; counter < 17; ++counter) {
        if (GameScenarioController::IsEmptyTurn(counter)) empty.push_back(counter);
    }
    EXPECT_THAT(empty, ElementsAre(0, 1, 6, 11, 16));
}

/// A race with traffic: an empty block (id 0) and a full one (id 1) of three slots, a long slot and roadworks.
class TrafficStreaming : public engine::EngineTest {
protected:
    // Mounts the prefabs that the tests choose from. The id of a car is the number in its name and
    // the lorry's is 7, so a list of ids shows which car stands in which slot. In the full block
    // the slots hang under the mover and travel with it, while the roadworks are outside it and
    // stay on the road.
    TrafficStreaming() : EngineTest(engine::Files::BesideProgram()) {
        Mount("content/resources/Properties/RaceProperties.yaml", R"(
type: RaceProperties
speedConstant: 1
minimumSpeed: 10
carTemplateObject: {prefab: highway/car}
raceLength: 5000
upgradeCurve: [[0, 0], [1, 1]]
Speed: 150
MaxSpeed: 150
Acc: 60
MaxAcc: 60
addSpeed: 40
)");
        Mount("content/prefabs/test/model.yaml", "name: Model\n");
        for (int id = 0; id < 3; ++id) {
            Mount("content/prefabs/test/car" + std::to_string(id) + ".yaml",
                  "name: Car" + std::to_string(id) + "\ncomponents: {TrafficCarGraphic: {ID: " + std::to_string(id) +
                      "}}\n");
        }
        Mount("content/prefabs/test/lorry.yaml", "name: Lorry\ncomponents: {TrafficCarGraphic: {ID: 7}}\n");
        Mount("content/prefabs/test/empty.yaml", R"(
name: Empty
components: {GameScenario: {scenarioID: 0}}
children: [{name: Mover, components: {TrafficCarsMovement: {}}}]
)");
        Mount("content/prefabs/test/full.yaml", R"(
name: Full
components: {GameScenario: {scenarioID: 1}}
children:
  - name: Mover
    components: {TrafficCarsMovement: {}}
    children:
      - {name: A, position: [-4, 0, 50], components: {TrafficCarSlot: {}}}
      - {name: B, position: [0, 0, 100], components: {TrafficCarSlot: {}}}
      - {name: C, position: [4, 0, 150], components: {TrafficCarSlot: {}}}
      - {name: L, position: [0, 0, 190], components: {TrafficCarSlotLong: {}}}
  - {name: Works, position: [4, 0, 80], components: {BoxCollider: {size: 2, trigger: true}, ExplosionModule: {}}}
)");
        // The full block under id 0, which is the default empty id. As the only block it serves
        // for empty turns and ordinary ones alike, so every block of the race has cars.
        Mount("content/prefabs/test/solo.yaml", R"(
prefab: test/full
name: Solo
components: {GameScenario: {scenarioID: 0}}
)");
        Mount("content/prefabs/test/finish.yaml", R"(
name: Finish
components: {GameScenario: {scenarioID: 0}}
children: [{name: Mover, components: {TrafficCarsMovement: {}}}]
)");
    }

    // The arguments are YAML lists. Call this before Open, as the traffic needs the properties
    // when the race is built.
    void Properties(const std::string& cars, const std::string& blocks = "[{prefab: test/empty}, {prefab: test/full}]",
                    const std::string& emptyIds = "[0]") {
        Mount("content/resources/Properties/GameScenarioProperties.yaml", R"(
type: GameScenarioProperties
gameScenarioEnd: {prefab: test/finish}
tutorialGameScenario: {prefab: test/full}
gameScenarios: )" + blocks + R"(
emptyScenariosID: )" + emptyIds + R"(
trafficCars: )" + cars + R"(
longTrafficCars: [{prefab: test/lorry}]
)");
    }

    // Opens the race with `blocksAhead` blocks in play. The tube at x 6 and the finish at x -6 lie
    // to either side of the road, far enough apart for a car to be put into one without touching
    // the other.
    void Open(int blocksAhead = 3, bool tutorial = false) {
        // An unlearnt swipe lesson is what makes the race a tutorial, so the key is stored before
        // the scene opens.
        engine::Prefs::SetInt(swipeTutorialKey, tutorial ? 0 : 1);
        OpenScene(R"(
- name: Systems
  components:
    RaceEventManager:
    InGameDataController:
    RaceController: {trafficLines: [./Lane]}
    RaceCarFactory: {spots: [//Spot, //Spot, //Spot], tutorialSpot: //Spot}
  children: [{name: Lane}]
- name: Spot
  components: {CarSpot: {playerStart: ./S, playerEnd: ./S, aiSpots: [./S]}}
  children: [{name: S}]
- name: Traffic
  components:
    GameScenarioPooler: {poolParent: ./Pool}
    TrafficCarPooler: {poolParent: ./Pool}
    GameScenarioController: {maxPrefabInScene: )" +
                  std::to_string(blocksAhead) + R"(}
  children: [{name: Pool}]
- {name: Marker}
- name: Tube
  position: [6, 0, 40]
  children:
    - name: NitroTube
      components:
        BoxCollider: {size: [2, 2, 3], center: [0, 1, 0], trigger: true}
        NosTube: {activeParticle: ./Burst}
      children: [{name: Burst, active: false, components: {ParticleSystem: {bursts: [{time: 0, count: 5}]}}}]
- name: Finish
  position: [-6, 0, 40]
  components:
    BoxCollider: {size: [2, 4, 3], center: [0, 2, 0], trigger: true}
    FinishLineTimeScaler: {particles: [./Confetti]}
  children: [{name: Confetti, components: {ParticleSystem: {bursts: [{time: 0, count: 5}]}}}]
)");
        Step();
        RaceEventManager::StartRacingScene(Resources::LoadPrefab("test/model"));
        // The traffic follows a marker in place of the player's car.
        RaceController::instance->player = Named("Marker")->transform;
        RaceController::instance->gameStarted = true;
    }

    static GameScenarioController& Traffic() { return *Named<GameScenarioController>("Traffic"); }
    static void MovePlayer(float z) { Named("Marker")->transform->SetPosition(Vec3(0, 0, z)); }
    static std::vector<float> BlockZ() {
        std::vector<float> z;
        for (const auto& block : Traffic().scenarioList) z.push_back(block->transform->Position().z);
        return z;
    }
    // Ids in the order in which the block took its cars: the ordinary slots first, then the long
    // one.
    static std::vector<int> CarIds(const GameScenario& block) {
        std::vector<int> ids;
        ids.reserve(block.allCars.size());
        for (const auto& car : block.allCars) ids.push_back(car->ID);
        return ids;
    }
};

TEST_F(TrafficStreaming, ThreeBlocksStandAheadAndTheirSlotsTakeTheCarsInTurnAcrossBlocks) {
    // The first two blocks come from the empty ids: here the full block's, to see its cars.
    Properties("[{prefab: test/car0}, {prefab: test/car1}, {prefab: test/car2}]",
               "[{prefab: test/empty}, {prefab: test/full}]", "[1]");
    Open();
    // A block is 200 long, so each stands 200 after the one before.
    EXPECT_THAT(BlockZ(), ElementsAre(60, 260, 460));
    const auto& list = Traffic().scenarioList;
    ASSERT_EQ(list[0]->scenarioID, 1);
    ASSERT_EQ(list[1]->scenarioID, 1);
    // Cars 0 and 1 take turns in the ordinary slots, counting on from block to block; the long slot takes the lorry.
    EXPECT_THAT(CarIds(*list[0]), ElementsAre(0, 1, 0, 7));
    EXPECT_THAT(CarIds(*list[1]), ElementsAre(1, 0, 1, 7));
    const auto& car = list[1]->allCars[1];
    // Slot B is 100 into its block, and 260 + 100 = 360.
    EXPECT_EQ(car->transform->Position(), Vec3(0, 0, 360));
    EXPECT_TRUE(car->gameObject->IsActiveInHierarchy());
    EXPECT_EQ(car->transform->Parent()->gameObject->name, "B");
    EXPECT_EQ(GameScenario::totalScenarioCounter, 3);

    // The movers carry the cars forward by the traffic's speed, 10 a second.
    StepSeconds(1);
    EXPECT_NEAR(car->transform->Position().z, 370, 0.5f);
}

TEST_F(TrafficStreaming, ABlockIsCycledOnlyWhenThePlayerIsMoreThan310PastItsMoverOneAFrame) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}, {prefab: test/car2}]");
    Open();
    auto& traffic = Traffic();
    // Read from the mover, not taken as the block's 60, because the limit is measured from the
    // part that drives on with the traffic.
    const float firstMover = traffic.scenarioList[0]->GetMovementObjPosZ();
    MovePlayer(firstMover + 310);
    // Called by hand in place of a step: one call is one frame of cycling, and the movers stand
    // still meanwhile, so the limit of exactly 310 can be tried.
    traffic.ZTUpdate();
    EXPECT_EQ(std::ssize(traffic.scenarioList), 3);
    EXPECT_EQ(BlockZ().front(), 60);

    // Far past two blocks, one goes a frame, and the new one starts where the last one's mover ends.
    MovePlayer(2000);
    // Read before the update, which makes another block the last in the list.
    const float lastEnd = traffic.scenarioList.back()->GetLastZ();
    traffic.ZTUpdate();
    EXPECT_EQ(BlockZ().front(), 260);
    EXPECT_NEAR(BlockZ().back(), lastEnd, 1e-3f);
    traffic.ZTUpdate();
    EXPECT_EQ(std::ssize(traffic.scenarioList), 3);

    // Once the race is won nothing is cycled any more.
    RaceEventManager::RaceLevelComplete();
    // At 4000 the player is far beyond every block, so each would be due if the race were still
    // on.
    const auto held = BlockZ();
    MovePlayer(4000);
    traffic.ZTUpdate();
    EXPECT_EQ(BlockZ(), held);
}

TEST_F(TrafficStreaming, TheFinishBlockStandsWhereABlockWouldStartWithin200OfTheFinish) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}]");
    Open();
    auto& traffic = Traffic();
    const float endZ = RaceController::instance->endZ;
    const struct {
        float z;
        // Both ends of the stretch belong to it: a start at endZ - 200 or at endZ gives the
        // finish, and half a unit outside either gives an ordinary block.
        bool finish;
    } cases[] = {{endZ - 200, true}, {endZ, true}, {endZ - 200.5f, false}, {endZ + 0.5f, false}};
    for (const auto& c : cases) {
        const auto block = traffic.AddScenario(c.z);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->gameObject->name == "Finish", c.finish) << c.z;
    }
}

TEST_F(TrafficStreaming, OneTrafficCarFillsEveryOrdinarySlot) {
    // The one car is also the last of the list, but with nothing else to choose it is not held
    // back.
    Properties("[{prefab: test/car0}]", "[{prefab: test/solo}]");
    Open();
    for (const auto& block : Traffic().scenarioList) EXPECT_THAT(CarIds(*block), ElementsAre(0, 0, 0, 7));
}

TEST_F(TrafficStreaming, WithoutTrafficCarsTheOrdinarySlotsStayEmpty) {
    Properties("[]", "[{prefab: test/solo}]");
    Open();
    // The long slot draws from its own list and gets the lorry even when there are no ordinary
    // cars.
    for (const auto& block : Traffic().scenarioList) EXPECT_THAT(CarIds(*block), ElementsAre(7));
}

// With one block in play, the block that is taken away is also the one the next is set behind, so
// its end has to be known before it is reset.
TEST_F(TrafficStreaming, ASingleBlockCyclesOnFromItsOwnEnd) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}]");
    Open(1);
    auto& traffic = Traffic();
    ASSERT_THAT(BlockZ(), ElementsAre(60));
    // Lets the mover drive about 5 units, so that its end is no longer the 260 at which it
    // started.
    StepSeconds(0.5);
    const float end = traffic.scenarioList[0]->GetLastZ();
    // The end is 200 ahead of the mover, so the player is 311 past the mover, just over the limit
    // of 310.
    MovePlayer(end + 111);
    traffic.ZTUpdate();
    ASSERT_EQ(std::ssize(traffic.scenarioList), 1);
    EXPECT_NEAR(BlockZ().front(), end, 0.5f);
}

// The tutorial's block is kept apart from the list that is cycled. It stands at the origin with
// its four cars, and its mover still drives on, but a player 3000 away does not have it removed.
TEST_F(TrafficStreaming, TheTutorialDressesTheRaceWithOneBlockThatIsNeverCycled) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}, {prefab: test/car2}]");
    Open(3, true);
    auto& traffic = Traffic();
    EXPECT_TRUE(traffic.isTutorLevel);
    EXPECT_THAT(traffic.scenarioList, IsEmpty());
    ASSERT_TRUE(traffic.tutoScenario);
    EXPECT_EQ(traffic.tutoScenario->transform->Position(), Vec3(0));
    EXPECT_EQ(std::ssize(traffic.tutoScenario->allCars), 4);
    MovePlayer(3000);
    StepSeconds(1);
    EXPECT_TRUE(traffic.tutoScenario);
    EXPECT_GT(traffic.tutoScenario->GetMovementObjPosZ(), 5);
}

TEST_F(TrafficStreaming, ALongRaceThroughTrafficKeepsTheSameObjectsAlive) {
    // Every block full, so the cars in use peak at once.
    Properties("[{prefab: test/car0}, {prefab: test/car1}, {prefab: test/car2}]", "[{prefab: test/solo}]");
    Open();
    const auto& world = engine::Service<engine::World>();
    size_t settled = 0;
    // 4000 units at 100 a second: about twenty blocks and sixty cars go round.
    for (int second = 0; second <= 40; ++second) {
        MovePlayer(100.0f * second);
        StepSeconds(1);
        // By now the pools have grown to what the race needs, and later blocks and cars must all
        // be reused ones.
        if (second == 10) settled = world.CountAll().objects;
    }
    EXPECT_EQ(world.CountAll().objects, settled);
    EXPECT_GT(GameScenario::totalScenarioCounter, 15);
    // Three blocks in play and the one that is being cycled; four cars each.
    EXPECT_LE(Traffic().scenarioPool->InstanceCount(), 4);
    EXPECT_LE(Traffic().trafficCarPool->InstanceCount(), 16);
}

// Calls Explode at 0, 0.2, 0.4 and 0.8 seconds. The second comes within a third of a second of the
// first and is ignored; the third is late enough to count, and the last finds both flights used
// up.
TEST_F(TrafficStreaming, RoadworksFlyTwiceAtMostAndNotAgainWithinAThirdOfASecondUntilTheirBlockIsReset) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}]", "[{prefab: test/solo}]");
    Open();
    Step();
    const auto& block = Traffic().scenarioList[0];
    auto& works = *block->explosionModules.at(0);
    works.Explode(Vec3(0), 100, false);
    EXPECT_EQ(works.explodeCount, 1);
    // Once hit, the roadworks are no longer a trigger but a solid body.
    EXPECT_FALSE(works.collider->IsTrigger());
    StepSeconds(0.2);
    works.Explode(Vec3(0), 100, false);
    EXPECT_EQ(works.explodeCount, 1);
    StepSeconds(0.2);
    works.Explode(Vec3(0), 100, false);
    StepSeconds(0.4);
    works.Explode(Vec3(0), 100, false);
    EXPECT_EQ(works.explodeCount, 2);

    // The reset must undo everything a flight changed, as the block goes back to the pool and is
    // used again further on: the count, the trigger and the place within the block. The block also
    // gives up its cars.
    block->ResetGameScenario();
    EXPECT_EQ(works.explodeCount, 0);
    EXPECT_TRUE(works.collider->IsTrigger());
    EXPECT_EQ(works.transform->LocalPosition(), Vec3(4, 0, 80));
    EXPECT_THAT(block->allCars, IsEmpty());
    works.Explode(Vec3(0), 100, false);
    EXPECT_EQ(works.explodeCount, 1);
}

TEST_F(TrafficStreaming, ANitroTubeAndTheFinishsParticlesAnswerThePlayersCarOnlyAndOnce) {
    Properties("[{prefab: test/car0}, {prefab: test/car1}]", "[{prefab: test/solo}]");
    Open();
    auto& player = *RaceController::instance->playerCar;
    auto& tube = *Named<NosTube>("NitroTube");
    auto& finish = *Named<FinishLineTimeScaler>("Finish");
    const auto confetti = Named<ParticleSystem>("Confetti");
    StepSeconds(3.6);  // the roll-in is over
    // Ends any tween on the car first, since it could pull the car away from the place it is
    // given. The three steps give the physics time to report the contact.
    const auto driveTo = [&](Car& car, Vec3 at) {
        tween::Kill(car.transform);
        car.transform->SetPosition(at);
        Step(3);
    };

    // A rival through both leaves them as they are.
    const auto rival = RaceCarFactory::instance->CreateRaceAICar(Resources::LoadPrefab("test/model"));
    driveTo(*rival, Vec3(6, 0, 41));
    driveTo(*rival, Vec3(-6, 0, 41));
    EXPECT_FALSE(tube.nosTubeActive);
    EXPECT_TRUE(finish.available);
    EXPECT_FALSE(confetti->IsPlaying());

    // Compared with the gauge as it was, so the check does not depend on what the car starts with.
    const float gauge = player.nosController->NosValue();
    driveTo(player, Vec3(6, 0, 41));
    EXPECT_TRUE(tube.nosTubeActive);
    EXPECT_NEAR(player.nosController->NosValue(), gauge + 0.75f, 1e-4f);
    EXPECT_TRUE(Named("Burst")->IsActiveInHierarchy());
    // Taken, it gives nothing more.
    driveTo(player, Vec3(0, 0, 30));
    driveTo(player, Vec3(6, 0, 41));
    EXPECT_NEAR(player.nosController->NosValue(), gauge + 0.75f, 1e-4f);

    driveTo(player, Vec3(-6, 0, 41));
    EXPECT_FALSE(finish.available);
    EXPECT_TRUE(confetti->IsPlaying());

    // Its block's reset puts the tube back where it stood, ready again.
    tube.ResetItem();
    StepSeconds(0.5);
    EXPECT_FALSE(tube.nosTubeActive);
    EXPECT_EQ(tube.transform->Position(), Vec3(6, 0, 40));
    EXPECT_EQ(tube.transform->LocalScale(), Vec3(1));
    EXPECT_EQ(Named("Burst")->transform->Parent(), tube.transform);
}

class StartLights : public engine::EngineTest {};

// A colour may have several lamps, which go on and off together. The scene's currentLightType,
// here YELLOW, decides what shows after the first step.
TEST_F(StartLights, ShowTheirSceneColourAtFirstThenOneColourAtATime) {
    OpenScene(R"(
- name: Lights
  components: {RacingTrafficLights: {redLights: [./R], yellowLights: [./Y1, ./Y2], greenLights: [./G], currentLightType: YELLOW}}
  children: [{name: R}, {name: Y1}, {name: Y2}, {name: G}]
)");
    const std::vector<std::pair<std::string, Handle<GameObject>>> lamps = {
        {"R", Named("R")}, {"Y1", Named("Y1")}, {"Y2", Named("Y2")}, {"G", Named("G")}};
    Step();
    auto& lights = *RacingTrafficLights::instance;
    // Writes each lit lamp's name and a dash for each dark one, in the order of the list above, so
    // one string shows the state of all four.
    const auto shown = [&] {
        std::string on;
        for (const auto& [name, lamp] : lamps) on += lamp->IsActiveSelf() ? name : "-";
        return on;
    };
    EXPECT_EQ(shown(), "-Y1Y2-");
    lights.OpenLights(TLightType::GREEN);
    EXPECT_EQ(shown(), "---G");
    // Opening the colour that already shows must leave it on, not switch it over.
    lights.OpenLights(TLightType::GREEN);
    EXPECT_EQ(shown(), "---G");
    lights.OpenLights(TLightType::RED);
    EXPECT_EQ(shown(), "R---");
    lights.CloseLights(TLightType::RED);
    EXPECT_EQ(shown(), "----");
    lights.OpenLights(TLightType::YELLOW);
    lights.CloseAllLights();
    EXPECT_EQ(shown(), "----");
}

}  // namespace
}  // namespace tarnline::highway
