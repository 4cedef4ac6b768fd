#pragma once

#include "game/Prelude.h"
#include "game/core/storage/GameState.h"

namespace tarnline {
class ProgressionState;
}  // namespace tarnline

namespace tarnline::runner {

/// Marks the root of a level.
class LevelController : public Component {};

/// Spawns the prefabs "Levels/1" and on: in order while they last, and then at random.
/// It counts every completed level in the progress record, drag races too, so keep it out of the racing game's scenes.
class LevelManager : public Component {
public:
    static inline Handle<LevelManager> instance;

    /// Not 0: the next load replays the last level.
    static int Retry();
    static void SetRetry(int value);
    /// The prefab that was loaded last; -1 before the first.
    static int LastLevel();
    static void SetLastLevel(int level);

    static std::string GetPath(int level) { return fmt::format("Levels/{}", level); }

    void Describe(Fields& fields) override;

    void LoadLevel();
    void RetryLevel() { SpawnLevel(GetPath(LastLevel())); }
    void NextLevel() { LoadLevel(); }
    void ReloadScene();
    void SpawnLevel(const std::string& path);
    /// Spawns the level with the player's own number beside the current one, a frame later.
    Routine LoadAsyncLevel();
    void LevelComplete();
    void HandleGameState(const GameState& record);

    /// The player's level, from the progress record.
    int levelID = 0;
    /// The prefab in use.
    int scaledLevelID = 0;
    Handle<GameObject> currentLevel;
    /// The progress record as last published: empty until then, so a completed level asks the holder instead.
    std::optional<GameState> state;

private:
    void Awake() override;
    void OnEnable() override;
    int ChooseLevel() const;
    Handle<GameObject> Spawn(const std::string& path) const;

    /// The prefabs are "Levels/1" to "Levels/<levelCount>".
    int levelCount = 0;
    /// Off, only the events of a load are raised.
    bool spawnLevel = true;
    Handle<ProgressionState> progressionState;
};

}  // namespace tarnline::runner
