#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Animator.h"
#include "game/core/events/EventManager.h"
#include "game/template/HeapTree.h"
#include "game/template/levels/LevelManager.h"
#include "game/template/pickups/Gate.h"
#include "game/template/player/PlayerPathFollower.h"
#include "game/template/stacks/StackControllers.h"
#include "support/EngineTest.h"

namespace tarnline::runner {
namespace {

class Runner : public engine::EngineTest {
protected:
    /// Each level has a path from the origin, ten long, and more that the test gives it.
    void Open(int levelCount, const std::string& extra = "") {
        for (int level = 1; level <= levelCount; ++level) {
            Mount(fmt::format("content/prefabs/Levels/{}.yaml", level), R"(
components: {LevelController: , RoadManager: }
children:
  - {components: {PathCreator: {points: [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 10]]}}}
)" + extra);
        }
        OpenScene(fmt::format(R"(
- name: Systems
  components: {{EventManager: , ProgressionState: , LevelManager: {{levelCount: {}}}, GameModManager: , UserInputController: }}
- name: Player
  components: {{PlayerPathFollower: , PlayerController: {{horizontalMoveTransform: ./Side}}}}
  children: [{{name: Side, tag: Player, components: {{SphereCollider: {{trigger: true}}, PlayerCollisions: , Animator: }}}}]
- {{name: Stack, components: {{RawStackController: {{targetStackPoint: //Side, firstPosOffset: [0, 0, 1.5]}}}}}})",
                              levelCount));
    }
    void Begin() {
        Step();
        EventManager::LoadingComplete();
        EventManager::StartGame();
    }
    static LevelManager& Levels() { return *LevelManager::instance; }
    static Vec3 Position() { return Named("Side")->transform->Position(); }
};

TEST_F(Runner, RunsItsActivePathsAtAnEvenPaceAndStopsAtTheEnd) {
    Open(1, R"(
  - {active: false, components: {PathCreator: {points: [[0, 0, 10], [0, 1, 10], [0, 2, 10], [0, 3, 10]]}}}
  - {position: [0, 0, 10], rotation: [0, 90, 0], components: {PathCreator: {points: [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]]}}})");
    Begin();
    StepSeconds(1);
    EXPECT_NEAR(Position().z, 5, 0.01f);
    StepSeconds(3);
    EXPECT_LT(glm::distance(Position(), Vec3(3, 0, 10)), 0.01f);
}

TEST_F(Runner, ASwipeMovesItByThousandthsOfTheScreenWithinTheRoad) {
    Screen::SetSize({1000, 2000});
    Open(1);
    Begin();
    Input::Press({100, 500});
    Step();
    for (const auto& [to, x] : {std::pair{200.0f, 1.667f}, {900, 2.5f}, {0, 0.5f}}) {
        Input::MoveTo({to, 500});
        Step();
        EXPECT_NEAR(Position().x, x, 0.001f);
    }
}

TEST_F(Runner, AGateReportsOnceAndInOrder) {
    Open(1, R"(
  - position: [0, 0, 2]
    components: {BoxCollider: {trigger: true}, CanvasGroup: , Gate: {gateInner: ., gateRewardType: MULTIPLY, gateRewardCount: 0.5}})");
    std::string heard;
    Levels().Listen(EventManager::OnCollectItem, [&](ItemType type) { heard += EnumName(type); });
    Levels().Listen(EventManager::OnAddGateReward,
                    [&](GateReward type, float count) { heard += GateLabel(type, count); });
    Begin();
    StepSeconds(1);
    Named<PlayerPathFollower>("Player")->distanceTravelled = 0;
    StepSeconds(1);
    EXPECT_EQ(heard, "NEGATIVE/2");

    EXPECT_EQ(GateLabel(GateReward::MULTIPLY, 0), "x0");
    EXPECT_EQ(GateLabel(GateReward::ADD, 5), "+5");
    EXPECT_EQ(GateLabel(GateReward::ADD, -5), "-5");
}

TEST_F(Runner, AnObstacleThrowsAheadAllFromTheItemThatItHit) {
    Open(1,
         "  - {position: [0, 0, 2], repeat: {count: 3, step: [0, 0, 2]}, components: {SphereCollider: {trigger: true}, "
         "StackableRaw: }}");
    Begin();
    StepSeconds(3);
    const auto stack = Named<RawStackController>("Stack");
    const auto items = stack->GetComponentsInChildren<StackableRaw>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->stackPoint.Get(), items[1]->transform);
    EXPECT_NEAR(items[2]->transform->Position().z, 14.5f, 0.01f);

    stack->CollideObstacle(items[1], 1);
    StepSeconds(1);
    EXPECT_EQ(stack->StackableCount(), 1);
    EXPECT_GE(items[1]->transform->Position().z, 18);
    EXPECT_EQ(items[2]->queueID, StackableBase::loose);
}

TEST_F(Runner, PastTheLastLevelItNeverRepeatsUnlessAskedToRetry) {
    Open(3);
    LevelManager::SetRetry(1);
    EventManager::LevelComplete();
    Levels().LoadLevel();
    EXPECT_EQ(Levels().currentLevel->name, "2");

    for (int round = 0; round < 20; ++round) {
        const int before = Levels().scaledLevelID;
        EventManager::LevelComplete();
        EventManager::NextLevel();
        EXPECT_NE(Levels().scaledLevelID, before);
    }
    const std::string last = Levels().currentLevel->name;
    Levels().ReloadScene();
    EXPECT_EQ(Levels().currentLevel->name, last);
    EXPECT_EQ(LevelManager::Retry(), 0);
    EXPECT_EQ(FindObjectsOfType<LevelController>().size(), 1u);
}

TEST_F(Runner, WithNoLevelToSpawnItSaysSoAndLeavesThePlayerStanding) {
    Open(1);
    Begin();
    Levels().SpawnLevel("Levels/7");
    StepSeconds(1);
    EXPECT_EQ(Position().z, 0);
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Levels/7")));
}

TEST_F(Runner, TheRiderIsPosedBySpeedAndRoll) {
    OpenScene(R"(
- name: Bike
  components:
    Rigidbody: {gravity: false}
    animController:
    Animator:
      states: [{name: Idle, length: 1}, {name: acc, length: 1}, {name: InSpeed, length: 1},
               {name: InSpeedCont, length: 1}, {name: LeftTurn, length: 1}, {name: RightTurn, length: 1}])");
    const struct {
        float speed, roll;
        const char* state;
    } cases[] = {{3, 0, "acc"},        {7, 0, "InSpeed"},     {12, 0.5f, "InSpeedCont"},
                 {12, 20, "LeftTurn"}, {3, -20, "RightTurn"}, {0, 0, "Idle"}};
    for (const auto& [speed, roll, state] : cases) {
        Named<Rigidbody>("Bike")->velocity = {0, 0, speed};
        Named("Bike")->transform->SetEulerAngles({0, 0, roll});
        Step();
        EXPECT_EQ(Named<Animator>("Bike")->CurrentState(), state);
    }
}

TEST(HeapTree, GivesItsItemsFromTheHighestDown) {
    struct Node {
        int rank;
        int HeapItemIndex = -1;
        int CompareTo(const Node& other) const { return rank - other.rank; }
    } nodes[] = {{4}, {9}, {1}, {7}, {3}, {8}, {5}};

    HeapTree<Node> heap(7);
    EXPECT_FALSE(heap.ContainsItem(nodes[0]));
    for (Node& node : nodes) heap.AddItem(node);
    nodes[2].rank = 6;
    heap.UpdateItem(nodes[2]);

    std::vector<int> ranks;
    while (heap.HeapTreeSize() > 0) {
        const Node& first = heap.RemoveFirst();
        EXPECT_FALSE(heap.ContainsItem(first));
        ranks.push_back(first.rank);
    }
    EXPECT_THAT(ranks, testing::ElementsAre(9, 8, 7, 6, 5, 4, 3));
}

}  // namespace
}  // namespace tarnline::runner
