/*
 * Keeps one engine alive for a test and lets the test drive it frame by frame. The clock, device,
 * network and store belong to the fixture and are handed to each engine that `Restart` makes, so
 * they outlast it. What the engine logs gathers in `log`, which `TearDown` searches for faults.
 */
#include "support/EngineTest.h"

#include "engine/assets/Files.h"
#include "engine/scene/SceneManager.h"

namespace engine {

EngineTest::EngineTest(std::filesystem::path assets) : assets(std::move(assets)) {
    Restart();
}

void EngineTest::TearDown() {
    // The engine goes first, so that faults logged while it shuts down are counted too.
    engine.reset();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void EngineTest::Restart() {
    // Without this, the new engine would be built while the old one was still alive. `log` is not
    // cleared, so faults from before a restart still count.
    engine.reset();
    engine = std::make_unique<Engine>(
        EngineSetup{.assets = assets, .log = [this](const LogEntry& entry) { log.push_back(entry); }});
    // The device is shared between engines, so a quit in the last one would otherwise carry over.
    device->quitting = false;
    Provide<Clock>(clock);
    Provide<Device>(device);
    Provide<Network>(network);
    Provide<Prefs>(std::make_shared<Prefs>(store));
}

void EngineTest::Mount(const std::string& path, std::string text) {
    Service<Files>().Mount(path, std::move(text));
}

void EngineTest::OpenScene(const std::string& yaml) {
    const std::string name = fmt::format("fixture{}", ++sceneCount);
    Mount("content/scenes/" + name + ".yaml", yaml);
    SceneManager::Open(name);
}

Handle<GameObject> EngineTest::Named(std::string_view name) {
    const Handle<GameObject> object = GameObject::Find(name, Search::IncludeInactive);
    if (!object) throw std::runtime_error(fmt::format("the scene has no object \"{}\"", name));
    return object;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds to the nearest frame, since a product that falls just under a whole number would lose
    // a frame if cut off.
    Step(static_cast<int>(std::lround(seconds * Time::framesPerSecond)));
}

int EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    int frames = 0;
    // The condition is tested before the first step, so one that already holds gives 0.
    for (; !condition(); ++frames) {
        if (frames >= limitSeconds * Time::framesPerSecond) {
            ADD_FAILURE() << "the condition did not hold within " << limitSeconds << " s";
            break;
        }
        Step();
    }
    return frames;
}

std::vector<std::string> EngineTest::Logged(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : log) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults = Logged(LogLevel::Fault);
    // Removing them is what claims them: `TearDown` then finds only the faults that came later.
    std::erase_if(log, [](const LogEntry& entry) { return entry.level == LogLevel::Fault; });
    return faults;
}

}  // namespace engine
