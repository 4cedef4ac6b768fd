/*
 * Lays blocks of traffic along z, moves them each update, and replaces the first one once the
 * player is well past it. OnSpawnTraffic starts a race: it sets up the pools, clears the shared
 * counters, and lays either the tutorial block alone or a row of ordinary blocks. From then on
 * ZTUpdate drives the movers and calls Cycle, which goes through AddScenario to PlaceScenario for
 * the replacement. Blocks in play sit in scenarioList, sorted by z, while the tutorial block is
 * held apart and is destroyed instead of pooled.
 */
#include "game/highway/traffic/GameScenarioController.h"

#include <algorithm>

#include "game/highway/RaceEventManager.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/hud/RaceTutorialController.h"
#include "game/highway/traffic/GameScenario.h"
#include "game/highway/traffic/GameScenarioProperties.h"

namespace tarnline::highway {

CONTENT_TYPE(GameScenarioController);

void GameScenarioController::Describe(Fields& fields) {
    fields("maxPrefabInScene", maxPrefabInScene)("scenarioStartPosZ", scenarioStartPosZ);
    fields.Check(maxPrefabInScene > 0, "maxPrefabInScene must be above 0");
}

void GameScenarioController::OnEnable() {
    Listen(RaceEventManager::OnSpawnTraffic, &GameScenarioController::OnSpawnTraffic);
    Listen(RaceEventManager::OnRaceLevelCompleted, &GameScenarioController::OnRaceLevelCompleted);
}

void GameScenarioController::OnDisable() {
    // During the scene's teardown the race may have gone first.
    if (RaceController::instance) RaceController::instance->AddRemoveQueue(this);
}

void GameScenarioController::Initialize() {
    scenarioList.clear();
    trafficCarPool = GetComponent<TrafficCarPooler>();
    scenarioPool = GetComponent<GameScenarioPooler>();
    // With 0 the pools only learn their ids; blocks and cars are made when first asked for.
    if (scenarioPool) scenarioPool->CreatePool(0);
    if (trafficCarPool) trafficCarPool->CreatePool(0);
    if (RaceController::instance) RaceController::instance->RegisterUpdate(this);
}

void GameScenarioController::OnSpawnTraffic() {
    Initialize();
    // Restarts the car cycle and the block numbering, so that the race opens with its two empty
    // blocks.
    GameScenario::carCounter = 0;
    GameScenario::longCarCounter = 0;
    GameScenario::totalScenarioCounter = 0;
    raceLevelComplete = false;
    isTutorLevel = false;
    EventManager_OpenGarageScreen();
    if (!RaceTutorialController::TutorialComplete()) {
        AddTutorialScenario();
        isTutorLevel = true;
        return;
    }
    // With the default start of 60 and three blocks, they are placed at 60, 260 and 460.
    for (int i = 0; i < maxPrefabInScene; ++i) AddScenario(scenarioStartPosZ + GameScenario::length * i);
}

void GameScenarioController::EventManager_OpenGarageScreen() {
    for (const auto& block : scenarioList) {
        if (!block) continue;
        block->ResetGameScenario();
        if (scenarioPool) scenarioPool->ReturnToPool(block);
    }
    scenarioList.clear();
    GameScenario::totalScenarioCounter = 0;
    if (tutoScenario) {
        // Reset first, so that its cars go back to their pool before the block is destroyed.
        tutoScenario->ResetGameScenario();
        Destroy(tutoScenario->gameObject);
    }
    tutoScenario = {};
}

void GameScenarioController::AddTutorialScenario() {
    if (tutoScenario) {
        tutoScenario->ResetGameScenario();
        Destroy(tutoScenario->gameObject);
    }
    tutoScenario = scenarioPool ? scenarioPool->GetTutorialScenario() : Handle<GameScenario>();
    if (!tutoScenario) return;
    tutoScenario->gameObject->SetActive(true);
    tutoScenario->transform->SetPosition(Vec3(0));
    tutoScenario->pooler = trafficCarPool;
    tutoScenario->SpawnCars();
}

Handle<GameScenario> GameScenarioController::AddScenario(float nPosZ) {
    const auto properties = GameScenarioProperties::Instance();
    if (properties->gameScenarios.empty() || !scenarioPool) return {};
    // Blocks 0, 1, 6, 11, 16 and so on are empty ones. The counter moves on only in PlaceScenario,
    // so a block that could not be placed leaves its turn to the next try.
    const int counter = GameScenario::totalScenarioCounter;
    const int id = IsEmptyTurn(counter) ? properties->GetEmptyScenarioID() : properties->GetRandomScenarioID();
    return PlaceScenario(id, nPosZ);
}

Handle<GameScenario> GameScenarioController::PlaceScenario(int id, float nPosZ) {
    const auto properties = GameScenarioProperties::Instance();
    if (!scenarioPool) return {};
    const float endZ = RaceController::instance ? RaceController::instance->endZ : 0;
    // The window is one block long with both ends included: for an endZ of 1000 it runs from 800
    // to 1000, so a block laid at 860 becomes the finish. Without a race controller no block does.
    const bool finish = RaceController::instance && nPosZ >= endZ - GameScenario::length && nPosZ <= endZ;
    const auto block =
        finish && properties->gameScenarioEnd ? scenarioPool->GetLevelEndScenario() : scenarioPool->Get(id);
    if (!block) return {};
    block->gameObject->SetActive(true);
    block->transform->SetPosition(Vec3(0, 0, nPosZ));
    // Must come before SpawnCars, which places nothing without a pooler.
    block->pooler = trafficCarPool;
    block->SpawnCars();
    scenarioList.push_back(block);
    // Keeps the front the nearest block and the back the farthest, which ZTUpdate and Cycle rely
    // on. The key is the block's own z, not its mover's.
    std::stable_sort(scenarioList.begin(), scenarioList.end(), [](const auto& a, const auto& b) {
        return a->transform->Position().z < b->transform->Position().z;
    });
    ++GameScenario::totalScenarioCounter;
    return block;
}

// The tutorial block is only moved and never cycled. Completing the level stops the cycling, but
// the blocks still in play keep moving.
void GameScenarioController::ZTUpdate() {
    if (isTutorLevel) {
        if (tutoScenario && tutoScenario->movementController) tutoScenario->movementController->InnerUpdate();
        return;
    }
    for (const auto& block : scenarioList) {
        if (block && block->movementController) block->movementController->InnerUpdate();
    }
    // A list that a cycle has emptied has no first block to look at.
    if (raceLevelComplete || scenarioList.empty() || !RaceController::instance) return;
    const float playerZ = RaceController::instance->GetPlayerPos();
    // Measured from the mover: with it at 60, the block goes once the player is beyond 60 + 200 +
    // 110 = 370. At most one block is cycled in an update.
    if (playerZ > scenarioList.front()->GetMovementObjPosZ() + GameScenario::length + cycleBehind) Cycle(0);
}

void GameScenarioController::Cycle(int id) {
    if (id < 0 || id >= std::ssize(scenarioList)) return;
    const auto block = scenarioList[id];
    // Read before the reset brings its mover home: with one block in play it is also the last.
    const float removedLastZ = block->GetLastZ();
    if (scenarioPool) scenarioPool->ReturnToPool(block);
    block->ResetGameScenario();
    scenarioList.erase(scenarioList.begin() + id);
    // Joins the new block to where the last one's traffic has got to: if that mover stands at 480,
    // the new block starts at 680.
    AddScenario(scenarioList.empty() ? removedLastZ : scenarioList.back()->GetLastZ());
}

}  // namespace tarnline::highway
