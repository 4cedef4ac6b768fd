/*
 * Replaces scenes in steps: one Advance builds the requested scene, and a later one clears the old
 * scene and admits the new one. LoadAsync shares a SceneLoad between its caller and the service's
 * list, while Open steps a local one through the same stages in a loop.
 */
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include "engine/assets/Project.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/platform/Log.h"
#include "engine/scene/Service.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
    return LoadAsync(NameOf(buildIndex));
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    return Service<SceneManager>().loads.emplace_back(load);
}

void SceneManager::Open(std::string name) {
    // allowActivation is true by default, so two rounds finish it: the first builds and the second
    // activates.
    SceneLoad load;
    load.name = std::move(name);
    while (!load.IsDone()) Service<SceneManager>().Advance(load);
}

const std::string& SceneManager::ActiveName() {
    return Service<SceneManager>().activeName;
}

int SceneManager::ActiveBuildIndex() {
    const std::vector<std::string>& scenes = Service<Project>().scenes;
    const auto found = std::ranges::find(scenes, ActiveName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

const std::string& SceneManager::NameOf(int buildIndex) {
    const std::vector<std::string>& scenes = Service<Project>().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw ContentError(fmt::format("content/project.yaml lists no scene with the build index {}", buildIndex));
    }
    return scenes[static_cast<size_t>(buildIndex)];
}

void SceneManager::Advance() {
    // A scene may ask for the next one while it wakes.
    for (size_t i = 0, count = loads.size(); i < count; ++i) Advance(*loads[i]);
    std::erase_if(loads, [](const auto& load) { return load->IsDone(); });
}

void SceneManager::Advance(SceneLoad& load) {
    if (load.stage == SceneLoad::Stage::Asked) {
        load.roots = BuildScene(load.name);
        load.stage = SceneLoad::Stage::Built;
    } else if (load.allowActivation) {
        // The new roots become part of the scene in Admit, so clearing before it takes the old
        // scene alone.
        Service<World>().ClearScene();
        // Set before Admit, so that an Awake in the new scene already reads the new name.
        activeName = load.name;
        load.stage = SceneLoad::Stage::Done;
        Service<World>().Admit(std::exchange(load.roots, {}));
        Guarded(nullptr, "OnSceneLoaded", [] { OnSceneLoaded(ActiveBuildIndex()); });
    }
}

}  // namespace engine
