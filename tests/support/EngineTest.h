#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Simulated.h"
#include "engine/scene/Service.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"

namespace engine {

/// A fresh engine for each test. A fault that the engine catches fails the test, unless `TakeFaults` has claimed it.
class EngineTest : public ::testing::Test {
protected:
    /// With `assets`, the engine reads the game's baked files as well as the mounted ones.
    explicit EngineTest(std::filesystem::path assets = {});
    void TearDown() override;

    /// Quits, and starts a new engine with nothing in it. The store and the rest of the outside world stay.
    void Restart();

    /// Puts a file, such as "content/prefabs/cone.yaml", where the engine will find it.
    static void Mount(const std::string& path, std::string text);
    /// Replaces the active scene by one written in place. It has woken, but not started.
    void OpenScene(const std::string& yaml);

    /// An object of the scene by name, active or not. Throws when there is none.
    static Handle<GameObject> Named(std::string_view name);
    template <class T>
    static Handle<T> Named(std::string_view name) {
        return Named(name)->GetComponent<T>();
    }
    /// A new root with that component, which has woken.
    template <class T>
    static Handle<T> Spawn(std::string name = "Object") {
        return GameObject::Create(std::move(name))->AddComponent<T>();
    }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// The frames that it took. Fails the test after `limitSeconds` of unscaled time.
    int StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    std::vector<std::string> Logged(LogLevel level) const;
    std::vector<std::string> TakeFaults();

    const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const std::shared_ptr<SimulatedDevice> device = std::make_shared<SimulatedDevice>();
    const std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    const std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    std::vector<LogEntry> log;
    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path assets;
    int sceneCount = 0;
};

}  // namespace engine
