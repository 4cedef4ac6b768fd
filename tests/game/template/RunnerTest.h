#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "game/core/events/EventManager.h"
#include "game/template/levels/LevelManager.h"
#include "support/EngineTest.h"

namespace tarnline::runner {

/// The template's systems, a player whose sideways child "Side" is tagged "Player", and both stacks, which follow it:
/// raw items 1.5 apart ahead of it, products 1.2 apart behind. Each level has a path from the origin along z,
/// `pathLength` long, and the children that the test gives it.
class RunnerTest : public engine::EngineTest {
protected:
    RunnerTest() : EngineTest(engine::Files::BesideProgram()) {}

    void Open(int levelCount, const std::string& levelChildren = "", const std::string& moreScene = "") {
        for (int level = 1; level <= levelCount; ++level) {
            Mount(fmt::format("content/prefabs/Levels/{}.yaml", level), fmt::format(R"(
components: {{LevelController: , RoadManager: }}
children:
  - {{components: {{PathCreator: {{points: [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, {}]]}}}}}}
)",
                                                                                    pathLength) +
                                                                            levelChildren);
        }
        OpenScene(fmt::format(R"(
- name: Systems
  components:
    EventManager:
    ProgressionState:
    LevelManager: {{levelCount: {}}}
    GameModManager: {{startMode: {}}}
    UserInputController:
- name: Player
  components: {{TransformSync: {{includeChild: true}}, PlayerPathFollower: , PlayerController: {{horizontalMoveTransform: ./Side, rotateChar: true}}}}
  children:
    - name: Side
      tag: Player
      components: {{SphereCollider: {{trigger: true}}, PlayerCollisions: , Animator: {{parameters: {{Forward: 0, Turn: 0}}}}}}
- {{name: Stack, components: {{RawStackController: {{targetStackPoint: //Side, firstPosOffset: [0, 0, 1.5]}}}}}}
- {{name: Products, components: {{ProductStackController: {{targetStackPoint: //Side, firstPosOffset: [0, 0, -1.2]}}}}}}
)",
                              levelCount, startMode) +
                  moreScene);
    }

    /// Past every start, the level loaded and the game begun, as the template's menu does it.
    void Begin() {
        Step();
        EventManager::LoadingComplete();
        EventManager::StartGame();
    }

    static LevelManager& Levels() { return *LevelManager::instance; }
    static Vec3 Position() { return Named("Side")->transform->Position(); }

    std::string startMode = "RUNNER";
    float pathLength = 10;
};

}  // namespace tarnline::runner
