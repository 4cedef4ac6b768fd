/*
 * Takes a highway race from scene load to end screen. Start waits for the league and the car
 * bundles and then announces the scene; the handler for that event sets up the level, the player's
 * car and the ids of the rivals' cars, which RivalGrid turns into cars in `allCars`. From the game
 * start on, Update runs the registered updates, shows progress and ranks `allCars` at intervals.
 * Completion ranks once more and opens the win or fail screen after a delay, by the player's
 * place.
 */
#include "game/highway/flow/RaceController.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/storage/Prefs.h"
#include "game/core/boot/AssetBundleManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceCarFactory.h"
#include "game/highway/flow/RaceRules.h"
#include "game/highway/hud/RacingGameScreen.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace tarnline::highway {
namespace {

constexpr float inputsDelay = 0.6f;
// Seconds between the player's finish and the win or fail screen.
constexpr float endScreenDelay = 1.25f;

}  // namespace

CONTENT_TYPE(RaceController);

void RaceController::Describe(Fields& fields) {
    fields("currentLeague", currentLeague)("environment", environment);
    fields("highwayEnvStartScene", highwayEnvStartScene)("desertEnvStartScene", desertEnvStartScene);
    fields("finishLineObject", finishLineObject)("trafficLines", trafficLines)("updateDelay", updateDelay);
    fields.Check(!trafficLines.empty(), "needs the lanes that the rivals steer to, in trafficLines");
}

void RaceController::Awake() {
    if (!instance) instance = this;
    // Registered apart from `instance`, since the win screen reaches the race through the base
    // class.
    if (!HighwayRace::current) HighwayRace::current = this;
}

void RaceController::OnDestroy() {
    if (instance.Get() == this) instance = {};
    if (HighwayRace::current.Get() == this) HighwayRace::current = {};
}

void RaceController::OnEnable() {
    Listen(RaceEventManager::OnRacingSceneLoaded, &RaceController::OnRacingSceneLoaded);
    Listen(RaceEventManager::OnGameStart, &RaceController::OnGameStart);
    Listen(RaceEventManager::OnPlayerSpawned, &RaceController::OnPlayerSpawned);
    Listen(RaceEventManager::OnRaceLevelCompleted, &RaceController::OnRaceLevelCompleted);
}

// Progress is kept in the league. Without one the level reads as 0 and SetLevelID changes nothing.
int RaceController::LevelID() const {
    return currentLeague ? currentLeague->LeagueProgressLevel() : 0;
}

void RaceController::SetLevelID(int level) {
    if (currentLeague) currentLeague->SetLeagueProgressLevel(level);
}

void RaceController::TakeLeague() {
    // Without a manager or its league, the league and environment set on the component stay in
    // use.
    if (!LeagueManager::instance || !LeagueManager::instance->currentLeague) return;
    currentLeague = LeagueManager::instance->currentLeague;
    environment = currentLeague->racingEnvironment;
}

void RaceController::Start() {
    StartCoroutine(SetUpWhenReady());
}

Routine RaceController::SetUpWhenReady() {
    TakeLeague();
    if (!currentLeague) {
        Log::Error("The highway race needs a league for its car");
        // Nothing is announced in this case, so no cars are built.
        co_return;
    }
    // A scene opened on its own opens the car bundles first.
    if (AssetBundleManager::Instance)
        co_await WaitUntil([] { return AssetBundleManager::Instance->assetBundlesReady; });
    // The car is asked for only after the wait, when the bundles are ready.
    RaceEventManager::StartRacingScene(currentLeague->GetCar());
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->StartLevel(LeagueManager::RankedLevelProgressCount());
}

void RaceController::OnRacingSceneLoaded(Handle<GameObject> carReference) {
    // The tutorial flag and the rival count come first, because the factory picks the player's
    // spot by them.
    tutorialLevel = Prefs::GetInt(swipeTutorialKey) == 0;
    aiCount = AiCountForLevel(LevelID());
    TakeLeague();
    // Has to come before the player's car is built, since the factory copies `playerData` into it.
    if (InGameDataController::instance) InGameDataController::instance->CalculateDifficulty();

    if (RaceCarFactory::instance && carReference) {
        playerCar = RaceCarFactory::instance->CreateRacePlayerCar(carReference);
        allCars.push_back(playerCar);
    }

    // The ids stay empty in a tutorial or without a funnel, and RivalGrid then uses the player's
    // model for its rivals. It reads them on this same event, so this handler has to run before
    // RivalGrid's.
    AiCarIDs.clear();
    const auto funnel = currentLeague ? currentLeague->LeagueRaceFunnel() : nullptr;
    if (!tutorialLevel && funnel) {
        AiCarIDs = DrawDistinctIds(aiCount, std::ssize(funnel->cars), [&] { return funnel->GetRandomAiID(); });
    }

    SetupLevelEnd(RaceProperties::Instance()->raceLength);
    UpdatePlayersPos();
    const bool highway = environment == EnvironmentType::HIGHWAY;
    if (highwayEnvStartScene) highwayEnvStartScene->SetActive(highway);
    if (desertEnvStartScene) desertEnvStartScene->SetActive(!highway);
    EventManager::SetRPM(0);
}

void RaceController::OnGameStart() {
    gameStarted = true;
    pause = false;
    // Both published times, the player's and the first rival's, count from here.
    startTime = Time::Now();
    HighwayRace::OnRaceStart();
    Invoke(&RaceController::ActivePlayerInputs, inputsDelay);
}

void RaceController::OnPlayerSpawned(Handle<Transform> spawned, bool) {
    player = spawned;
}

void RaceController::ActivePlayerInputs() {
    if (playerCar) playerCar->SetInputActivity(true);
}

void RaceController::RegisterUpdate(Handle<IUpdate> update) {
    // One that comes back before its removal is drained stays.
    std::erase(removeList, update);
    if (!IsRegistered(update)) updateList.push_back(update);
}

// Takes effect at once, even during a pass: RunUpdateList checks that each entry is still
// registered before it calls it.
void RaceController::RemoveUpdate(Handle<IUpdate> update) {
    std::erase(updateList, update);
}

// The entry stays in the update list until the next pass begins, but a pass already under way
// skips it from now on.
void RaceController::AddRemoveQueue(Handle<IUpdate> update) {
    if (std::find(removeList.begin(), removeList.end(), update) == removeList.end()) removeList.push_back(update);
}

bool RaceController::IsRegistered(Handle<IUpdate> update) const {
    return std::find(updateList.begin(), updateList.end(), update) != updateList.end();
}

float RaceController::GetPlayerPos() const {
    return player ? player->Position().z : 0;
}

void RaceController::SetupLevelEnd(float levelEnd) {
    // Set even without a finish line object, because progress and CarCompletedRace measure against
    // it.
    endZ = levelEnd;
    if (!finishLineObject) return;
    Vec3 position = finishLineObject->Position();
    position.z = levelEnd;
    finishLineObject->SetPosition(position);
}

float RaceController::GetRaceProgressValue(float carZ) const {
    return RaceProgress(carZ, endZ);
}

void RaceController::Update() {
    // `complete` is not tested, so the race runs on behind the player's finish and a rival that
    // comes in later still gets its time published.
    if (!gameStarted || pause) return;
    if (Input::KeyPressed(Key::N) && playerCar) playerCar->AddNos(1);
    // Runs before the progress and the ranking, so that both read the positions this pass leaves.
    RunUpdateList();
    if (!rivalTimed) PublishRivalTime();
    if (const auto screen = RacingGameScreen::instance) {
        for (const auto& car : allCars) {
            if (!car) continue;
            // The screen clamps what it is given.
            const float progress = car->transform->Position().z / endZ;
            if (car == playerCar)
                screen->SetProgressFiller(progress);
            else
                screen->UpdateRaceAIProgressUI(car->indicatorID, progress);
        }
    }
    // `currentTime` holds the time of the last ranking. With a delay of 0.33 the places are
    // renewed about three times a second, not every frame.
    if (Time::Now() - currentTime > updateDelay) {
        currentTime = Time::Now();
        UpdatePlayersPos();
    }
}

void RaceController::RunUpdateList() {
    // What left since the last pass leaves first; the pass then walks the list as it stood, so that a car that
    // registers or goes during it changes nothing until the next.
    for (const auto& gone : removeList) std::erase(updateList, gone);
    removeList.clear();
    // Walking a copy lets ZTUpdate register or remove entries without invalidating this loop.
    pass.assign(updateList.begin(), updateList.end());
    for (const auto& update : pass) {
        // Tested again for each entry, because one called earlier in the pass may have destroyed,
        // queued or removed it.
        if (!update || std::find(removeList.begin(), removeList.end(), update) != removeList.end()) continue;
        if (!IsRegistered(update)) continue;
        update->ZTUpdate();
    }
}

void RaceController::PublishRivalTime() {
    // Looked for each frame until one is found, so the time is at most about a frame late. Two
    // rivals that finish in the same frame would give the same time.
    const auto first = std::ranges::find_if(
        allCars, [](const Handle<Car>& car) { return car && car->type == CarType::AI && car->IsLevelComplete(); });
    if (first == allCars.end()) return;
    rivalTimed = true;
    EventManager::PublishRaceTime(static_cast<float>(Time::Now() - startTime), false);
}

void RaceController::UpdatePlayersPos() {
    // Destroyed cars have to go first, since the ranking reads the transform of each car left.
    std::erase_if(allCars, [](const Handle<Car>& car) { return !car; });
    RankByZ(allCars, [](const Handle<Car>& car) { return car->transform->Position().z; });
    int place = 1;
    // Cars at z 95, 120 and 95 get places 2, 1 and 3: the front car leads and the tied ones keep
    // their order.
    for (const auto& car : allCars) {
        car->UpdatePlayerPos(place);
        if (car == playerCar) playerPos = place;
        ++place;
    }
    if (RacingGameScreen::instance) RacingGameScreen::instance->SetPosText(playerPos);
}

void RaceController::OnRaceLevelCompleted() {
    // Ranks now, so that the place is not left over from the last interval.
    UpdatePlayersPos();
    complete = true;
    EventManager::PublishRaceTime(static_cast<float>(Time::Now() - startTime), true);
    if (!UIEventManager::instance) return;
    // Drops calls still waiting, such as an end screen from an earlier completion, so that only
    // one opens.
    CancelInvoke();
    Invoke(&RaceController::LevelEndUIInvoker, endScreenDelay);
}

void RaceController::LevelEndUIInvoker() {
    if (!UIEventManager::instance) return;
    // A tutorial race opens the win screen whatever the place; any other needs first place.
    if (!tutorialLevel && playerPos != 1) return UIEventManager::instance->ChangeScreen(UIScreenType::FAIL);
    // The win screen moves the level on, so the drag race's win is counted on the level that was raced.
    if (DragLevelManager::Instance) DragLevelManager::RaceWin();
    UIEventManager::instance->ChangeScreen(UIScreenType::WIN);
}

// Opens the fail screen at once for the player's car and ignores rivals. After the finish it does
// nothing, so the end screen already due is not replaced.
void RaceController::RespawnCar(Handle<Car> respawnMe) {
    // A destroyed car is not brought back. Without this the player's race would have no end.
    if (!respawnMe || !respawnMe->IsPlayer() || complete) return;
    if (UIEventManager::instance) UIEventManager::instance->ChangeScreen(UIScreenType::FAIL);
}

// Gives a rival the player's figures after 1.75 seconds, then slows it in two steps. The cuts add
// up in the local copy: a speed of 200 becomes 170 at 2.97 seconds and 145 at 4.22, while
// `playerData` stays as it was. `ai` has to live through all the waits.
Routine RaceController::AIRoutine(Handle<Car> ai) {
    constexpr float firstLowering = 30;
    constexpr float secondLowering = 25;
    co_await Seconds(1.75f);
    CarData data = InGameDataController::instance ? InGameDataController::instance->playerData : CarData{};
    ai->SetupCarProperties(data);
    ai->SetMax();
    co_await Seconds(1.22f);
    data.speed -= firstLowering;
    ai->SetupCarProperties(data);
    ai->SetMax();
    co_await Seconds(1.25f);
    data.speed -= secondLowering;
    ai->SetupCarProperties(data);
    ai->SetMax();
}

}  // namespace tarnline::highway
