/*
 * Runs the game in this process on a simulated clock, device and network, one frame at a time.
 * Input and waiting go through `Step`, which moves the clock, runs a frame and then throws any
 * fault that `Record` took from the engine's log. `setup`, `device` and `firstScene` outlive the
 * game, so `Quit` followed by `Start` builds a new session on the same data folder.
 */
#include "drive/Driver.h"

#include "app/Display.h"
#include "app/Session.h"
#include "engine/assets/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/FragmentTally.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DiskStore.h"
#include "engine/storage/Prefs.h"

namespace tarnline::drive {

using namespace engine;

namespace {

// Caps both lists in `Record`: `log` drops its older half when full, while `errors` keeps its
// earliest entries and takes no more.
constexpr size_t mostLogLines = 4000;
constexpr double sceneLimitSeconds = 5;

}  // namespace

Driver::Driver(DriverSetup setup)
    : device(std::make_shared<SimulatedDevice>(setup.dataFolder)), setup(setup), draws(setup.seed) {
    network->connected = true;
    // Reads `clockError` at the time of each reply, so a test may change it mid-run. With the
    // device at 12:00 and an error of one hour, the server answers 11:00.
    network->answerDatagram = [this](auto&&...) { return TimeServerReply(clock->utc - clockError); };
}

Driver::~Driver() = default;

void Driver::Start(const std::string& scene) {
    if (game) return;
    firstScene = scene;
    device->quitting = false;
    ++starts;
    std::shared_ptr<Store> store = std::make_shared<DiskStore>(device->Folder());
    // Runs again at every start, on a new `DiskStore`, so a wrapper must expect several stores in
    // one run.
    if (setup.wrapStore) store = setup.wrapStore(std::move(store));
    game = StartSession({
        .engine = {.assets = Files::BesideProgram(),
                   .seed = setup.seed,
                   .log = [this](const LogEntry& entry) { Record(entry); }},
        .clock = clock,
        .device = device,
        .network = network,
        .store = std::move(store),
        .outages = outages,
        .screenSize = setup.screenSize,
        .scene = scene,
    });
    FailOnFault();
}

void Driver::Open(const std::string& scene) {
    if (game) {
        const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(scene);
        if (!WaitUntil([&] { return load->IsDone(); }, sceneLimitSeconds)) throw Failure("the scene did not open");
    } else {
        Start(scene);
        Step();
    }
}

void Driver::Quit() {
    game.reset();
    FailOnFault();
}

void Driver::Restart() {
    Quit();
    Start(firstScene);
}

void Driver::Pause(double seconds) {
    Start();
    game->Pause();
    // The time passes between `Pause` and `Resume` without any frames, so hours away cost one
    // frame and barely add to `SecondsPlayed`.
    clock->Advance(TimeSpan::FromSeconds(seconds));
    game->Resume(seconds);
    Step();
}

void Driver::Step() {
    Start();
    clock->Advance(TimeSpan::FromSeconds(1.0 / Time::framesPerSecond));
    game->Step();
    ++frames;
    FailOnFault();
    if (setup.windowed) ShowInWindow();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.51 seconds would be 30.6 and so 31 frames. Less
    // than half a frame runs none.
    for (auto left = std::llround(seconds * Time::framesPerSecond); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    Start();
    // The condition is tested before the limit, so it gets a last look after the final frame, and
    // a limit of zero tests it once.
    for (auto left = std::llround(limitSeconds * Time::framesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

double Driver::DrawSeconds(double least, double most) {
    return least + (most - least) * draws.Value();
}

void Driver::Press(Vec2 point) {
    Start();
    Input::Press(point);
    Step();
}

void Driver::MoveTo(Vec2 point) {
    Start();
    Input::MoveTo(point);
    Step();
}

void Driver::Release() {
    Start();
    Input::Release();
    Step();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Seed(const std::string& key, const StoredValue& value) {
    if (game) {
        Prefs::Set(key, value);
    } else {
        // Goes straight to the disk, past any `wrapStore`, as no session holds the store now.
        DiskStore(device->Folder()).Commit(std::array{StoredChange{key, value}});
    }
}

void Driver::SetScreenSize(IVec2 size) {
    setup.screenSize = size;
    if (display && setup.windowed) display->window.Resize(size);
    if (!game) return;
    Screen::SetSize(size);
    Step();
}

std::filesystem::path Driver::TakePicture(const std::string& name) {
    return WritePicture(name, [](Display& shown) { return shown.graphics.Capture(shown.list); });
}

std::filesystem::path Driver::TakeOverdrawPicture(const std::string& name) {
    return WritePicture(name,
                        [](Display& shown) { return OverdrawPicture(shown.graphics.CountFragments(shown.list)); });
}

std::filesystem::path Driver::WritePicture(const std::string& name,
                                           const std::function<engine::Bitmap(Display&)>& draw) {
    Start();
    std::filesystem::path file = setup.pictureFolder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());

    Display& shown = GetDisplay();
    shown.list.Build(Screen::Size());
    draw(shown).SavePng(file);
    FailOnFault();
    return file;
}

Display& Driver::GetDisplay() {
    if (!display) display = std::make_unique<Display>(WindowSetup{"Tarnline", setup.screenSize, !setup.windowed});
    return *display;
}

void Driver::Record(const LogEntry& entry) {
    Log::Terminal(setup.verbose ? LogLevel::Info : LogLevel::Warning)(entry);
    if (entry.level == LogLevel::Fault && fault.empty()) fault = entry.message;
    if (entry.level == LogLevel::Error && errors.size() < mostLogLines) errors.push_back(entry);
    // Dropping 2000 lines at once keeps the costly erase at the front rare.
    if (log.size() == mostLogLines) log.erase(log.begin(), log.begin() + mostLogLines / 2);
    log.push_back(entry);
}

void Driver::FailOnFault() {
    // The exchange clears the fault, so it is thrown once and the driver can go on.
    if (!fault.empty()) throw Failure("the engine caught a fault " + std::exchange(fault, {}));
}

void Driver::ShowInWindow() {
    // If `AwaitFrames` gives 3, the next two steps return here and the third shows a picture.
    if (--framesBeforePicture > 0) return;
    Display& shown = GetDisplay();
    shown.window.PumpEvents(Window::Touches::Ignored);
    if (shown.window.IsClosing()) throw Failure("the window was closed");
    shown.Show();
    framesBeforePicture = pacer.AwaitFrames();
}

}  // namespace tarnline::drive
