/*
 * Chooses, spawns and counts the levels. `levelID` is the player's progress and may grow past
 * `levelCount`; `scaledLevelID` is the level really loaded for it. Progress comes in from
 * published GameState records and goes out through ProgressionState when a level is completed.
 * Completing only counts: the next level is loaded by OnNextLevel, and the first by
 * OnLoadingComplete.
 */
#include "game/template/levels/LevelManager.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/storage/ProgressionState.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/util/Logger.h"

namespace tarnline::runner {
namespace {

constexpr StoredInt retry{"Retry"};
// Below every real level number, so that LoadLevel can tell that none has been chosen yet.
constexpr StoredInt lastLevel{"LastLevel", -1};

}  // namespace

CONTENT_TYPE(LevelController);
CONTENT_TYPE(LevelManager);

int LevelManager::Retry() {
    return retry.Get();
}

void LevelManager::SetRetry(int value) {
    retry.Set(value);
}

int LevelManager::LastLevel() {
    return lastLevel.Get();
}

void LevelManager::SetLastLevel(int level) {
    lastLevel.Set(level);
}

void LevelManager::Describe(Fields& fields) {
    fields("levelCount", levelCount)("spawnLevel", spawnLevel);
}

void LevelManager::Awake() {
    if (!instance) instance = this;
    progressionState = FindObjectOfType<ProgressionState>();
}

void LevelManager::OnEnable() {
    Listen(PubSub::On<GameState>, &LevelManager::HandleGameState);
    Listen(EventManager::OnNextLevel, &LevelManager::LoadLevel);
    Listen(EventManager::OnLevelCompleted, &LevelManager::LevelComplete);
    Listen(EventManager::OnLoadingComplete, &LevelManager::LoadLevel);
}

void LevelManager::HandleGameState(const GameState& record) {
    state = record;
    // The level is announced only when it differs, so records that change something else raise no
    // event.
    if (std::exchange(levelID, record.level) != record.level) EventManager::instance->ChangeLevel(levelID);
}

// A retry asked before any level was loaded has nothing to replay, and loads as usual.
void LevelManager::LoadLevel() {
    if (Retry() != 0) {
        // Cleared before the replay, so one request gives one retry.
        SetRetry(0);
        if (LastLevel() > 0) return RetryLevel();
    }
    if (levelCount < 1) return Logger::Error(this, "There are no levels: levelCount is below 1");
    scaledLevelID = ChooseLevel();
    // Stored rather than kept in a member, so ChooseLevel can avoid a repeat in the next session
    // too.
    SetLastLevel(scaledLevelID);
    SpawnLevel(GetPath(scaledLevelID));
}

// Levels come in order up to `levelCount`, then at random without an immediate repeat. With 10
// levels, a `levelID` of 12 and a last level of 7, it draws until the result is not 7.
int LevelManager::ChooseLevel() const {
    if (levelID <= levelCount) return levelID;
    // With a single level the loop below could go on drawing the last level for ever.
    if (levelCount == 1) return 1;
    int level = 0;
    do {
        level = Random::Range(1, levelCount + 1);
    } while (level == LastLevel());
    return level;
}

// Despite the name no scene is loaded here: the flag is set and LoadLevel uses it up at once.
void LevelManager::ReloadScene() {
    SetRetry(1);
    LoadLevel();
}

Handle<GameObject> LevelManager::Spawn(const std::string& path) const {
    const Handle<GameObject> level = Resources::TryLoadPrefab(path);
    // A prefab without a LevelController is refused like a missing one, and the caller gets an
    // empty handle.
    if (level && level->GetComponent<LevelController>()) return Instantiate(level);
    Logger::Error(this, fmt::format("There is no level \"{}\"", path));
    return {};
}

void LevelManager::SpawnLevel(const std::string& path) {
    Destroy(currentLevel);
    if (spawnLevel) currentLevel = Spawn(path);
    if (currentLevel || !spawnLevel) {
        Logger::LogSuccess(
            fmt::format("Level Loaded! >> [LevelID] : {}  [Scaled Level ID] :{}", levelID, scaledLevelID));
    }
    // Raised even when nothing was spawned, and with the progress number: a player at 12 sees 12
    // although level 7 may be loaded.
    EventManager::instance->LevelLoaded(levelID);
}

Routine LevelManager::LoadAsyncLevel() {
    // Fixed before the wait, so a change of `levelID` during that frame does not alter what is
    // spawned.
    const std::string path = GetPath(levelID);
    co_await NextFrame();
    Spawn(path);
}

// Asking the holder for its record may load it, and a load publishes it, which brings `levelID` up to date before it
// is counted on. Without a holder the level still counts here, but nothing keeps it.
void LevelManager::LevelComplete() {
    GameState* record = progressionState ? &progressionState->GetState() : nullptr;
    // Adding 1.0 makes the sum a double, so it cannot overflow, and the cast then holds it at the
    // top of the int range.
    const int next = SaturatingCast(levelID + 1.0);
    Logger::LogSuccess(fmt::format("Level Completed! >> [LevelID] : {}  [Next Level] :{}", levelID, next));
    if (record) {
        record->level = SaturatingCast(record->level + 1.0);
        progressionState->UpdateLevel(*record);
    } else {
        Logger::Error(this, "There is no ProgressionState in the scene, so the completed level is not saved");
    }
    levelID = next;
    EventManager::instance->ChangeLevel(levelID);
}

}  // namespace tarnline::runner
