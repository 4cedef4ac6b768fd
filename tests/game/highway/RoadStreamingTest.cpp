/*
 * Checks how the road is laid ahead of the player and taken up behind. Road sets, which are
 * strings of piece ids, are drawn at random for the race's look, and a spawner takes the pieces
 * from a pool and sets them end to end. StartRoad lays the first ten, and PlayerSpawn names the
 * transform that the recycling follows. Most tests use a small road with known lengths, so that
 * positions can be worked out by hand; the last one checks the game's own prefab and properties
 * against each other.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/scene/World.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/road/EnvironmentController.h"
#include "game/highway/road/EnvironmentProperties.h"
#include "game/highway/road/RoadSpawner.h"
#include "support/EngineTest.h"

namespace tarnline::highway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A part between dashes counts only if the whole of it is an integer: 1.5 and 2a are dropped, not
// read as 1 and 2. A dash at the end adds no id.
TEST(RoadSet, ReadsTheIdsInOrderAndSkipsWhatIsNoInteger) {
    EXPECT_THAT(ParseRoadSet("0-2-1-2-3"), ElementsAre(0, 2, 1, 2, 3));
    EXPECT_THAT(ParseRoadSet("4-x-5-"), ElementsAre(4, 5));
    EXPECT_THAT(ParseRoadSet("12"), ElementsAre(12));
    EXPECT_THAT(ParseRoadSet("1.5-2a-7"), ElementsAre(7));
    EXPECT_THAT(ParseRoadSet(""), IsEmpty());
}

/// A road of two pieces, 100 and 60 long, in the desert look, whose road sets each test gives.
class RoadStreaming : public engine::EngineTest {
protected:
    RoadStreaming() : EngineTest(engine::Files::BesideProgram()) {}

    // Takes `desertSets` as a YAML list of road sets and `extra` as further top-level objects. The
    // properties are mounted before the scene opens, so that its components find them. The long
    // piece gives no roadDistance and so has the default length of 100. The templates sit under an
    // inactive parent, which keeps them out of the road itself.
    void Open(const std::string& desertSets, const std::string& extra = "") {
        Mount("content/resources/Properties/EnvironmentProperties.yaml", R"(
type: EnvironmentProperties
environments:
  - {environmentType: DESERT, environmentOrder: )" + desertSets + R"(}
  - {environmentType: HIGHWAY, environmentOrder: [1]}
  - {environmentType: CITY, environmentOrder: [0, 1]}
  - {environmentType: CITYBRIDGE, environmentOrder: [0, 1, 0-1, 1-1]}
)");
        OpenScene(R"(
- {name: Environment, components: {EnvironmentController: {}}}
- name: Desert
  components:
    ObjectPooler: {prefabs: [./Templates/Long, ./Templates/Short], poolParent: ./Pool}
    RoadSpawner: {environmentType: DESERT, poolParent: ./Pool}
  children:
    - {name: Pool}
    - name: Templates
      active: false
      children:
        - {name: Long, components: {RoadItem: {ID: 0}}}
        - {name: Short, components: {RoadItem: {ID: 1, roadDistance: 60}}}
- {name: Player}
)" + extra);
        Step();
    }

    static RoadSpawner& Spawner(std::string_view name = "Desert") { return *Named<RoadSpawner>(name); }
    // Centres of the pieces in the order of the spawner's list, which runs from the oldest,
    // nearest piece to the newest and farthest.
    static std::vector<float> LaidZ(const RoadSpawner& spawner) {
        std::vector<float> z;
        z.reserve(spawner.allOpenedRoads.size());
        for (const auto& road : spawner.allOpenedRoads) z.push_back(road->transform->Position().z);
        return z;
    }
    static void MovePlayer(float z) { Named("Player")->transform->SetPosition(Vec3(0, 0, z)); }
};

TEST_F(RoadStreaming, RoadSetsRepeatAloneAlternateInPairsAndNeverComeTwiceRunning) {
    Open("[0]");
    auto& controller = *EnvironmentController::instance;
    const struct {
        EnvironmentType look;
        int sets;
    } cases[] = {{EnvironmentType::HIGHWAY, 1}, {EnvironmentType::CITY, 2}, {EnvironmentType::CITYBRIDGE, 4}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The first draw only provides a previous index to compare with.
        controller.GetRandomEnvironment(c.look);
        int last = controller.selectedIndex;
        for (int draw = 0; draw < 60; ++draw) {
            controller.GetRandomEnvironment(c.look);
            // A look with a single set has nothing else to draw and may repeat. With two sets,
            // never drawing the same one twice running means that they alternate.
            if (c.sets > 1) EXPECT_NE(controller.selectedIndex, last) << c.sets;
            last = controller.selectedIndex;
            seen.insert(last);
        }
        // Sixty draws are plenty for each of at most four sets to turn up.
        EXPECT_EQ(std::ssize(seen), c.sets);
    }
    // The ids returned are those of the set drawn.
    const std::vector<std::vector<int>> bridgeSets = {{0}, {1}, {0, 1}, {1, 1}};
    // selectedIndex counts the sets in the order of the properties, so the list above must match
    // the CITYBRIDGE line mounted in Open.
    for (int draw = 0; draw < 8; ++draw) {
        const auto ids = controller.GetRandomEnvironment(EnvironmentType::CITYBRIDGE);
        EXPECT_EQ(ids, bridgeSets[controller.selectedIndex]);
    }
}

TEST_F(RoadStreaming, PiecesAbutFromTheLineAndSetsFollowWithoutAGap) {
    Open("[0-1-1]");
    RaceEventManager::StartRoad();
    auto& spawner = Spawner();
    ASSERT_TRUE(spawner.roadSetSpawned);
    // 100, 60, 60, then the set again: each centre half its length beyond the last piece's end.
    EXPECT_THAT(LaidZ(spawner), ElementsAre(50, 130, 190, 270, 350, 410, 490, 570, 630, 710));
    EXPECT_EQ(spawner.totalRoadIndex, 10);
    // The distance is the centre of the last piece, not its far end, which is at 760. Ten pieces
    // are three whole sets and the first piece of a fourth.
    EXPECT_EQ(spawner.distance, 710);
    // The pool starts with one of each piece and grows by one per request it cannot meet.
    const auto& pooler = *spawner.objectPooler;
    EXPECT_EQ(pooler.InstanceCount(), 10);
    for (const auto& road : spawner.allOpenedRoads) {
        EXPECT_TRUE(road->gameObject->IsActiveInHierarchy());
        EXPECT_EQ(road->transform->Parent(), spawner.transform);
    }

    // A fresh start lays the same road again from the line, from the same ten pieces.
    RaceEventManager::StartRoad();
    EXPECT_EQ(LaidZ(spawner).front(), 50);
    EXPECT_EQ(pooler.InstanceCount(), 10);
}

TEST_F(RoadStreaming, APieceGoesOnlyWhenMoreThan200BehindOnePerTickAndANewOneIsLaidAhead) {
    Open("[0]");
    RaceEventManager::StartRoad();
    auto& spawner = Spawner();
    // Gives the spawner the transform to measure from; the flag tells a respawn from a first
    // spawn.
    RaceEventManager::PlayerSpawn(Named("Player")->transform, false);

    MovePlayer(250);  // the first piece, at 50, is exactly 200 behind
    // Two ticks of a quarter second pass, and neither takes the piece, as 250 - 50 is not more
    // than 200.
    StepSeconds(0.6);
    EXPECT_EQ(LaidZ(spawner).front(), 50);

    MovePlayer(360.01f);  // now the first two are more than 200 behind
    // Just over one tick. The pieces at 50 and 150 are both due, but only the first goes, and its
    // replacement is laid at 950 + 100 = 1050. The next tick takes the second.
    StepSeconds(0.26);
    EXPECT_EQ(LaidZ(spawner).front(), 150);
    EXPECT_EQ(LaidZ(spawner).back(), 1050);
    StepSeconds(0.25);
    EXPECT_EQ(LaidZ(spawner).front(), 250);
    EXPECT_EQ(LaidZ(spawner).back(), 1150);
    EXPECT_EQ(std::ssize(spawner.allOpenedRoads), 10);

    // Once the race is won the road holds where it is.
    RaceEventManager::RaceLevelComplete();
    MovePlayer(900);
    // The first piece is now 650 behind and would go at the next tick if the road were still
    // moving on.
    StepSeconds(1);
    EXPECT_EQ(LaidZ(spawner).front(), 250);

    // A respawned player takes it up again; a cleared road stops recycling and returns every piece.
    RaceEventManager::PlayerSpawn(Named("Player")->transform, true);
    StepSeconds(0.26);
    EXPECT_EQ(LaidZ(spawner).front(), 350);
    spawner.ClearRoads();
    EXPECT_FALSE(spawner.roadAnimateRunning);
    EXPECT_THAT(spawner.allOpenedRoads, IsEmpty());
    // Every instance the pool ever made is waiting in one of its two queues again, so no piece was
    // lost.
    EXPECT_EQ(spawner.objectPooler->InstanceCount(), std::ssize(spawner.objectPooler->PoolDictionary.at(0)) +
                                                         std::ssize(spawner.objectPooler->PoolDictionary.at(1)));
}

TEST_F(RoadStreaming, OnlyTheSpawnerOfTheRacesLookLaysAndOtherLooksTakeTheirRoadAway) {
    Open("[0]", R"(
- name: Motorway
  components:
    ObjectPooler: {prefabs: [./Templates/Short]}
    RoadSpawner: {environmentType: HIGHWAY}
  children:
    - name: Templates
      active: false
      children: [{name: Short, components: {RoadItem: {ID: 1, roadDistance: 60}}}]
- name: Race
  components: {RaceController: {trafficLines: [/Player], environment: HIGHWAY}}
)");
    // StartRoad reaches both spawners, and each compares its own look with the race's. The
    // motorway's only piece is 60 long, so its centre lies at 30.
    RaceEventManager::StartRoad();
    EXPECT_FALSE(Spawner().roadSetSpawned);
    EXPECT_EQ(LaidZ(Spawner("Motorway")).front(), 30);

    Named<RaceController>("Race")->environment = EnvironmentType::DESERT;
    RaceEventManager::StartRoad();
    EXPECT_THAT(Spawner("Motorway").allOpenedRoads, IsEmpty());
    EXPECT_EQ(std::ssize(Spawner().allOpenedRoads), 10);
}

TEST_F(RoadStreaming, ALongDriveKeepsTheSameObjectsAlive) {
    Open("[0-1-1, 1-0]");
    RaceEventManager::StartRoad();
    RaceEventManager::PlayerSpawn(Named("Player")->transform, false);
    const auto& world = engine::Service<engine::World>();
    size_t settled = 0;
    // 8000 units at 80 a second: some hundred pieces pass, four a second at most.
    for (int second = 0; second < 100; ++second) {
        MovePlayer(80.0f * second);
        StepSeconds(1);
        // The pool may still grow during the first seconds. From here on, pieces must only go
        // round, so the count of all objects in the world has to be the same at the end.
        if (second == 10) settled = world.CountAll().objects;
    }
    EXPECT_EQ(world.CountAll().objects, settled);
    EXPECT_GT(Spawner().totalRoadIndex, 100);
    EXPECT_LT(Spawner().objectPooler->InstanceCount(), 20);
    // The player ends at 80 * 99 = 7920, so the recycling, at one piece a tick, has kept up with
    // the drive.
    EXPECT_GT(LaidZ(Spawner()).back(), 7900);
}

/// The road of the game: every look a league can race has road sets, and every piece they name is in its pool.
class GameRoad : public engine::EngineTest {
protected:
    GameRoad() : EngineTest(engine::Files::BesideProgram()) {}
};

// A road set that names an id its spawner's pool lacks would fail only when that set happened to
// be drawn in a race. Here every set of every look in the road prefab is compared with the ids in
// the pool beside its spawner.
TEST_F(GameRoad, EveryLookLaysOnlyPiecesOfItsOwnPool) {
    const auto road = Instantiate(Resources::LoadPrefab("highway/road"));
    const auto properties = EnvironmentProperties::Instance();
    ASSERT_TRUE(properties);
    std::set<EnvironmentType> looks;
    for (const auto& spawner : road->GetComponentsInChildren<RoadSpawner>()) {
        looks.insert(spawner->environmentType);
        const auto pooler = spawner->GetComponent<ObjectPooler>();
        ASSERT_TRUE(pooler);
        std::set<int> ids;
        for (const auto& prefab : pooler->prefabs) ids.insert(prefab->ID);
        const auto* map = properties->Find(spawner->environmentType);
        ASSERT_TRUE(map);
        for (const auto& roadSet : map->environmentOrder) {
            for (const int id : ParseRoadSet(roadSet)) EXPECT_TRUE(ids.contains(id)) << roadSet;
        }
    }
    // Compared as a whole, so a look missing from the prefab fails the test just as an extra one
    // does.
    EXPECT_EQ(looks, (std::set{EnvironmentType::DESERT, EnvironmentType::HIGHWAY, EnvironmentType::CITY,
                               EnvironmentType::CITYBRIDGE}));
}

}  // namespace
}  // namespace tarnline::highway
