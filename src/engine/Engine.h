#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {

struct EngineSetup {
    /// What the bake wrote.
    std::filesystem::path assets;
    uint64_t seed = 1;
    LogSink log = Log::Terminal(LogLevel::Warning);
};

/// What the running engine holds. In a long run each levels off, or something leaks.
struct Census {
    /// Objects in the scenes (or held in a scene that is loading) and their components, and those of the templates that
    /// the asset cache keeps.
    size_t objects = 0;
    size_t components = 0;
    size_t templates = 0;
    size_t templateComponents = 0;
    size_t routines = 0;
    size_t delayedCalls = 0;
    size_t tweens = 0;
    size_t assets = 0;
    size_t sounds = 0;
};
Census TakeCensus();

/// One run of the game. There is one at a time, and nothing of it is left when it is gone.
///
/// Make it, `Provide` the back ends, open the first scene with `SceneManager::Open`, and call `Step` 60 times a second.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components that the application quits, and destroys them.
    ~Engine();

    /// Runs one frame, unless the application is paused. It throws only when a scene cannot be built.
    void Step();

    /// The application leaves the foreground. It may never come back, so the store is made safe now.
    void Pause();
    void Resume(double secondsAway);
    bool IsPaused() const { return paused; }

private:
    bool paused = false;
};

}  // namespace engine
