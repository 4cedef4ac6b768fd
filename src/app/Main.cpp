/*
 * Runs the game from the command line. The parsed options decide the save folder; the store, the
 * window and the engine are then made in that order, and a loop steps the engine and draws until
 * the window closes or the device is quitting. When the window loses the foreground, a second loop
 * takes over that only waits for events and redraws on demand. Exceptions from parsing, starting
 * and playing all reach main, which turns them into a message and an exit code.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Display.h"
#include "app/Session.h"
#include "engine/assets/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/SystemNetwork.h"
#include "engine/storage/DiskStore.h"

namespace tarnline {
namespace {

using namespace engine;

constexpr uint16_t timeServerPort = 123;
constexpr int usageExitCode = 2;

struct Options {
    std::filesystem::path dataFolder;
    std::optional<IVec2> size;
    std::optional<Endpoint> timeServer;
    std::string scene;
    bool verbose = false;
};

void DescribeOptions(CLI::App& app, Options& options) {
    // CLI11 throws a ParseError when a reader returns false, so a malformed size or address ends
    // in main before Play is reached. Both readers write through the reference to options, which
    // must outlive the parse.
    const auto readSize = [&](const CLI::results_t& words) {
        options.size = ParseScreenSize(words.front());
        return options.size.has_value();
    };
    const auto readTimeServer = [&](const CLI::results_t& words) {
        options.timeServer = Endpoint::Parse(words.front(), timeServerPort);
        return options.timeServer.has_value();
    };
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--size", readSize, "The window's size (default: a phone that fits the desktop)")->type_name("WxH");
    app.add_option("--time-server", readTimeServer, "The SNTP server to ask for the date")->type_name("HOST[:PORT]");
    app.add_option("--scene", options.scene, "Start in this scene of content/scenes")->type_name("NAME");
    app.add_flag("--verbose", options.verbose, "Print the whole log, and not only warnings and errors");
    app.set_version_flag("--version", "Tarnline " + Device::AppVersion());
    app.failure_message(CLI::FailureMessage::help);
}

// Uptime is read before the engine pauses, and the difference goes to Resume: away from second 100
// to second 130 gives 30. The loop sleeps in WaitForEvent, so no frames are stepped meanwhile.
void SitOutPause(Engine& engine, Display& display) {
    Window& window = display.window;
    const TimeSpan left = Service<Clock>().Uptime();
    engine.Pause();
    while (!window.IsInForeground() && !window.IsClosing()) {
        window.WaitForEvent();
        window.PumpEvents(Window::Touches::Ignored);
        if (window.NeedsPicture()) display.Show();
    }
    // If the window was closed during the pause, the engine stays paused, and RunFrames leaves its
    // loop at the next check.
    if (!window.IsClosing()) engine.Resume((Service<Clock>().Uptime() - left).TotalSeconds());
}

void RunFrames(Engine& engine, Display& display) {
    FramePacer pacer;
    while (!display.window.IsClosing() && !Device::IsQuitting()) {
        const int frames = pacer.AwaitFrames();
        display.window.PumpEvents();
        if (!display.window.IsInForeground()) {
            SitOutPause(engine, display);
            // A new pacer keeps nothing from before the pause, so the time away does not enter its
            // next count.
            pacer = FramePacer();
            continue;
        }
        // Steps and pictures are not one to one: a count of 3 runs three steps and then draws
        // once.
        for (int frame = 0; frame < frames; ++frame) engine.Step();
        display.Show();
    }
}

void Play(const Options& options) {
    const std::filesystem::path folder = options.dataFolder.empty() ? SystemDevice::UsualFolder() : options.dataFolder;
    // First, so that a second copy of the game is refused before it opens a window.
    const auto store = std::make_shared<DiskStore>(folder);
    Display display({.title = "Tarnline", .size = options.size});

    // The engine is declared after the display and is therefore destroyed before it, so components
    // that hear of the quit still have a window.
    const std::unique_ptr<Engine> engine = StartSession({
        .engine = {.assets = Files::BesideProgram(),
                   .seed = std::random_device()(),
                   .log = Log::Terminal(options.verbose ? LogLevel::Info : LogLevel::Warning)},
        .clock = std::make_shared<SystemClock>(),
        .device = std::make_shared<SystemDevice>(folder),
        .network = std::make_shared<SystemNetwork>(),
        .store = store,
        .audio = OpenSoundCard(),
        .timeServer = options.timeServer,
        .screenSize = display.window.Size(),
        .scene = options.scene,
    });
    RunFrames(*engine, display);
}

}  // namespace
}  // namespace tarnline

int main(int argc, char** argv) {
    tarnline::Options options;
    CLI::App app("Tarnline: drag races, and a garage where the car drifts for coins.", "tarnline");
    tarnline::DescribeOptions(app, options);
    try {
        app.parse(argc, argv);
        tarnline::Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as a ParseError, for which exit prints the text
        // and returns 0; every other code becomes 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : tarnline::usageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnline: {}\n", error.what());
        // Started from a menu, the player has no terminal to read it in.
        engine::Window::Alert("Tarnline", fmt::format("The game cannot start: {}.", error.what()));
        return EXIT_FAILURE;
    }
}
