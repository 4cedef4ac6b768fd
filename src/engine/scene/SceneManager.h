#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// A scene on its way. It is built in one frame and becomes active at the start of a later one.
class SceneLoad {
public:
    /// While false, the scene waits, fully built and asleep.
    bool allowActivation = true;

    bool IsDone() const { return stage == Stage::Done; }
    /// 0.9 while it waits for its activation.
    float Progress() const { return stage == Stage::Asked ? 0.0f : stage == Stage::Built ? 0.9f : 1.0f; }

private:
    friend class SceneManager;
    enum class Stage { Asked, Built, Done };

    std::string name;
    std::vector<GameObject*> roots;
    Stage stage = Stage::Asked;
};

/// Replaces the active scene. A scene is content/scenes/<name>.yaml, and content/project.yaml gives the build indices.
class SceneManager {
public:
    /// With its build index, once a scene has woken and before its first `Start`.
    static inline Event<int> OnSceneLoaded;

    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    /// Builds and activates a scene before it returns. For the program's start; never call it from game code.
    static void Open(std::string name);

    static const std::string& ActiveName();
    /// -1 for a scene that has none.
    static int ActiveBuildIndex();
    static const std::string& NameOf(int buildIndex);

    /// Takes each load one step further. A scene that cannot be built throws a `ContentError`.
    void Advance();

private:
    void Advance(SceneLoad& load);

    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
};

}  // namespace engine
