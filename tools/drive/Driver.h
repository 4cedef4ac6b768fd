#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Simulated.h"
#include "engine/scene/Time.h"
#include "engine/storage/Store.h"
#include "game/services/outside/local/Outages.h"

namespace engine {
struct Bitmap;
}

namespace tarnline {
struct Display;
}

namespace tarnline::drive {

/// The game did not do what the driver expected of it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverSetup {
    uint64_t seed = 1;
    /// Empty for a fresh one, which is removed afterwards.
    std::filesystem::path dataFolder;
    std::filesystem::path pictureFolder = ".";
    engine::IVec2 screenSize = engine::Screen::defaultSize;
    /// Shows the game in a window, at its real speed.
    bool windowed = false;
    bool verbose = false;
    /// Stands something between the game and its store, when set.
    std::function<std::shared_ptr<engine::Store>(std::shared_ptr<engine::Store>)> wrapStore;
};

/// A simulated phone with the game on it, and a finger. Whatever runs frames starts the game if it is not running, and
/// throws a `Failure` when the engine has caught a fault.
class Driver {
public:
    explicit Driver(DriverSetup setup);
    ~Driver();

    /// Starts the game in its first scene, or in the one named, unless it is running.
    void Start(const std::string& scene = {});
    /// Starts the game in that scene, or switches to it, and runs its first frame.
    void Open(const std::string& scene);
    void Quit();
    /// Starts in the scene that it last started in.
    void Restart();
    bool IsRunning() const { return game != nullptr; }
    /// Sends the game to the background for that long.
    void Pause(double seconds);

    void Step();
    void Wait(double seconds);
    /// False when the time ran out. A condition that already holds costs no frame.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    // In pixels from the bottom left. Each takes a frame, so that the game has seen it on return.
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);

    /// Writes to the store, whether or not the game is running.
    void Seed(const std::string& key, const engine::StoredValue& value);
    void SetScreenSize(engine::IVec2 size);

    /// Writes <name>.png in the picture folder, and gives its path.
    std::filesystem::path TakePicture(const std::string& name);
    /// Writes <name>.png with the fragments shaded at each pixel in colours (see `OverdrawPicture`), and gives its
    /// path.
    std::filesystem::path TakeOverdrawPicture(const std::string& name);
    const std::filesystem::path& OutputFolder() const { return setup.pictureFolder; }
    /// Made on first use: until then nothing has touched OpenGL.
    Display& GetDisplay();

    /// What has been logged, the newest last. Old lines are dropped in a long run.
    const std::vector<engine::LogEntry>& Logged() const { return log; }
    /// The errors logged since the last call.
    std::vector<engine::LogEntry> TakeErrors() { return std::exchange(errors, {}); }
    /// How often the game has been started.
    int Starts() const { return starts; }
    /// A length of time in [least, most), drawn from a stream of the run's own: the same seed gives the same draws, in
    /// the same order, and nothing that the game draws changes them.
    double DrawSeconds(double least, double most);
    /// Of frames, over all restarts.
    double SecondsPlayed() const { return static_cast<double>(frames) / engine::Time::framesPerSecond; }

    const std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    /// Connected, with a time server that answers from `clock`.
    const std::shared_ptr<engine::SimulatedNetwork> network = std::make_shared<engine::SimulatedNetwork>();
    const std::shared_ptr<engine::SimulatedDevice> device;
    const std::shared_ptr<Outages> outages = std::make_shared<Outages>();
    /// How far the player has set the device's clock ahead of the time server's.
    engine::TimeSpan clockError;
    /// What a journey has noted down, by name.
    std::map<std::string, std::string> remembered;

private:
    void Record(const engine::LogEntry& entry);
    void FailOnFault();
    void ShowInWindow();
    /// Draws the frame as it stands, makes a picture of it with `draw`, and writes it as <name>.png.
    std::filesystem::path WritePicture(const std::string& name, const std::function<engine::Bitmap(Display&)>& draw);

    DriverSetup setup;
    engine::RandomStream draws;
    std::string firstScene;
    std::vector<engine::LogEntry> log;
    std::string fault;
    std::vector<engine::LogEntry> errors;
    int starts = 0;
    int64_t frames = 0;
    engine::FramePacer pacer;
    int framesBeforePicture = 0;
    std::unique_ptr<Display> display;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace tarnline::drive
