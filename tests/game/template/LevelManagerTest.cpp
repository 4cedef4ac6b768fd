/*
 * Follows a level from its completion to the spawning of the next, and checks that the loader
 * stays within the runner scene. Completing a level raises the stored count and announces it, but
 * spawns nothing; the next level comes with a separate request. Once the numbered levels run out,
 * the loader picks among them again. Failures are checked through the error log, where each is
 * expected to be reported once.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/TreeBuilder.h"
#include "game/core/storage/ProgressionState.h"
#include "game/template/RunnerTest.h"
#include "game/template/input/UserInputController.h"

namespace tarnline::runner {
namespace {

class Levels : public RunnerTest {
protected:
    // Needs a spawned level: between a completion and the next request there is none.
    static std::string Spawned() { return LevelManager::instance->currentLevel->name; }
};

TEST_F(Levels, ACompletedLevelCountsAtOnceAndTheNextIsSpawnedOnRequest) {
    Open(3);
    std::vector<int> changes;
    LevelManager::instance->Listen(EventManager::OnLevelChanged, [&](int level) { changes.push_back(level); });

    // Before any start, so before the progress record was ever published.
    EventManager::LevelComplete();
    // One completion brings two changes: level 1, which had not been announced yet, and then 2.
    EXPECT_THAT(changes, testing::ElementsAre(1, 2));
    EXPECT_EQ(Named<ProgressionState>("Systems")->GetState().level, 2);
    EXPECT_FALSE(LevelManager::instance->currentLevel);

    // Nothing was loaded yet, so there is nothing to retry: it loads as usual.
    LevelManager::SetRetry(1);
    // The retry flag set above is ignored and cleared, because a retry needs an earlier level to
    // repeat.
    EventManager::NextLevel();
    EXPECT_EQ(Spawned(), "2");
    EXPECT_EQ(LevelManager::Retry(), 0);
    EXPECT_EQ(LevelManager::LastLevel(), 2);
}

TEST_F(Levels, WithoutAProgressHolderACompletedLevelStillCountsAndSaysItIsNotSaved) {
    // The scene leaves out the ProgressionState, so there is no record to raise or to save.
    OpenScene("- {name: Systems, components: {EventManager: , LevelManager: {levelCount: 2}}}");
    std::vector<int> changes;
    LevelManager::instance->Listen(EventManager::OnLevelChanged, [&](int level) { changes.push_back(level); });
    EventManager::LevelComplete();
    EventManager::LevelComplete();
    // Without a record the count starts from nothing, so two completions give 1 and 2, and each of
    // them logs its own error.
    EXPECT_THAT(changes, testing::ElementsAre(1, 2));
    EXPECT_THAT(Logged(LogLevel::Error),
                testing::ElementsAre(testing::HasSubstr("ProgressionState"), testing::HasSubstr("ProgressionState")));
}

TEST_F(Levels, PastTheLastLevelItNeverRepeatsTheOneBeforeAndARetryReplaysIt) {
    Open(3);
    Step();
    std::set<std::string> seen;
    for (int round = 0; round < 30; ++round) {
        const int before = LevelManager::instance->scaledLevelID;
        EventManager::LevelComplete();
        EventManager::NextLevel();
        // From the fourth level on the number no longer names a level directly, so the pick has to
        // differ from the one just played.
        EXPECT_NE(LevelManager::instance->scaledLevelID, before);
        seen.insert(Spawned());
    }
    // The set keeps the names sorted, so this holds whatever order they were played in.
    EXPECT_THAT(seen, testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(FindObjectsOfType<LevelController>().size(), 1u) << "one level at a time";

    const std::string last = Spawned();
    // A reload spawns the same level again and leaves no retry pending for the request after it.
    LevelManager::instance->ReloadScene();
    EXPECT_EQ(Spawned(), last);
    EXPECT_EQ(LevelManager::Retry(), 0);

    // With a single level there is no other to pick, so the rule against repeats has to give way.
    Open(1);
    Step();
    for (int round = 0; round < 3; ++round) {
        EventManager::LevelComplete();
        EventManager::NextLevel();
        EXPECT_EQ(Spawned(), "1");
    }
}

TEST_F(Levels, WithNoLevelToSpawnItSaysSoAndLeavesThePlayerStanding) {
    const struct {
        int levelCount;
        std::string_view spawn;
        std::string_view said;
    } cases[] = {{0, "", "levelCount"}, {1, "Levels/7", "\"Levels/7\""}};
    // The first case has no levels at all; the second asks for one by a path that does not exist.
    // The error must name the setting or the path at fault.
    for (const auto& [levelCount, spawn, said] : cases) {
        // Cleared so that the error of the first case is not counted in the second.
        log.clear();
        Open(levelCount);
        Begin();
        if (!spawn.empty()) LevelManager::instance->SpawnLevel(std::string(spawn));
        StepSeconds(1);
        EXPECT_EQ(Position(), Vec3(0));
        EXPECT_FALSE(LevelManager::instance->currentLevel);
        EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr(said)));
    }
}

// The loader would count every drag win as a level, and the touch source would publish on the racing game's own bus.
TEST_F(Levels, NothingTheRacingGameLoadsHoldsTheLoaderOrTheTouchSource) {
    // Inactive objects are searched too, since they could be switched on later.
    const auto holdsEither = [](const GameObject& root) {
        return !root.GetComponentsInChildren<LevelManager>(Search::IncludeInactive).empty() ||
               !root.GetComponentsInChildren<UserInputController>(Search::IncludeInactive).empty();
    };
    int scenes = 0;
    for (const std::string& path : engine::Service<engine::Files>().List("content/scenes", ".yaml")) {
        const bool runner = path == "runner";
        bool held = false;
        for (const GameObject* root : engine::BuildScene(path)) held |= holdsEither(*root);
        // Compared both ways: the runner scene must hold one of the two, which also shows that the
        // search can find them.
        EXPECT_EQ(held, runner) << path;
        ++scenes;
    }
    // An empty or misplaced listing would otherwise pass without a single scene looked at.
    EXPECT_GT(scenes, 4);
    for (const std::string& name : engine::Service<engine::Files>().List("bundles", "")) {
        const auto bundle = engine::Bundle::Open(name);
        for (const std::string& templateName : bundle->TemplateNames()) {
            EXPECT_FALSE(holdsEither(*bundle->Load(templateName))) << name << " " << templateName;
        }
    }
}

}  // namespace
}  // namespace tarnline::runner
