/*
 * Keeps a stored on/off mode and, while it is on, smooths the frame time and draws two blocks of
 * text over the game. Start registers the switch with the debug console and, on the first open,
 * compares the device's advertising id with the list. Messages sent through SetLogs arrive in
 * AddLog, which collects the lines that DrawLogs shows.
 */
#include "game/services/developer/DeveloperMode.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Overlay.h"
#include "game/core/storage/StoredInt.h"
#include "game/core/text/NumberText.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/developer/DebugConsole.h"
#include "game/services/outside/Analytics.h"

namespace tarnline {
namespace {

using engine::Align, engine::Overlay, engine::QualitySettings;

constexpr StoredInt FirstOpen{"DevModeFirstOpen"};
constexpr StoredInt ModeEnabled{"DeveloperMode"};

constexpr float smoothing = 0.1f;
constexpr Color okColor{0, 1, 0, 1};
constexpr Color failedColor{1, 0, 0, 1};
// Indexed by the quality level, so the names must stand in level order from 0.
constexpr std::array<std::string_view, QualitySettings::highestLevel + 1> qualityNames{"Low", "Medium", "High"};

/// Lines in boxes as wide as the screen, from its top down. Sizes are in pixels.
struct Lines {
    void Add(std::string_view text, Color color) {
        const Vec2 screen = Screen::Size();
        // Height counts upwards. With a pitch of 55 on a screen 1000 high, the first box has its
        // top at 1000 and the second at 945.
        const float boxTop = screen.y - pitch * static_cast<float>(count++);
        Overlay::Label({{0, boxTop - screen.y * heightShare}, {screen.x, boxTop}}, text, size, color, align);
    }

    float size;
    float pitch;
    float heightShare;
    Align align;
    int count = 0;
};

constexpr Lines statusLines{40, 55, 0.03f, Align::TopLeft};
// The boxes are half a screen high with the text at their bottom, so these lines begin mid-screen,
// below the status. On a screen 1000 high they rest at 500, 460, 420 and so on.
constexpr Lines logLines{30, 40, 0.5f, Align::BottomLeft};

}  // namespace

CONTENT_TYPE(DeveloperMode);

std::string_view DeveloperMode::GroupName() {
    return EnumName(QuarrowABModule::Instance->CurrentGroup.value);
}

void DeveloperMode::InitDebugConsole() {
    if (ModeEnabled.Get() == 1) DebugConsole::Instance().Init();
}

void DeveloperMode::Start() {
    DebugConsole::Instance().AddOption("Developer Mode", this, &DeveloperMode::OpenDeveloperMode);
    if (FirstOpen.Get() == 1) return;
    StartCoroutine(RecognizeDevice());
    FirstOpen.Set(1);
    InitDebugConsole();
}

Routine DeveloperMode::RecognizeDevice() {
    const Pending<std::string> id = Attribution::Get().GetAdvertisingId();
    // The id may never come; the routine then just keeps waiting and the mode stays as it was.
    co_await id.Arrival();
    if (std::ranges::count(deviceList, id.Result()) != 0) SetMode(true);
}

void DeveloperMode::OpenDeveloperMode() {
    SetMode(ModeEnabled.Get() != 1);
}

void DeveloperMode::SetMode(bool on) {
    // The mode is stored, but enableLogUI is not and begins each run as false.
    ModeEnabled.Set(on);
    enableLogUI = on;
}

void DeveloperMode::AddLog(const std::string& key, const std::string& msg, bool status) {
    Log::Info(fmt::format("[DevMode]: {} {} {}", key, msg, BoolText(status)));
    // The message is logged every time, but a repeated key leaves the overlay's first line and its
    // colour as they were.
    if (std::ranges::count(Logs, key, &quarrow::Log::key) == 0) Logs.push_back({key, msg, status});
}

void DeveloperMode::Update() {
    if (ModeEnabled.Get() == 0) return;
    // Each frame moves the average a tenth of the way: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s.
    deltaTime += (Time::unscaledDelta - deltaTime) * smoothing;
    if (!enableLogUI) return;
    DrawStatus();
    DrawLogs();
}

void DeveloperMode::DrawStatus() const {
    // A fresh copy, so that the count of lines starts at 0 in every frame.
    Lines lines = statusLines;
    const std::string_view quality = qualityNames[static_cast<size_t>(QualitySettings::Current().Level())];
    lines.Add(fmt::format("{:.1f} ms ({:.0f} fps){}", deltaTime * 1000, 1 / deltaTime, quality), Color::white);
    lines.Add(fmt::format("Environment: {}", EnumName(AdjustManager::Instance->Environment())), Color::white);
    lines.Add("version-" + Device::AppVersion(), Color::white);
    lines.Add(fmt::format("AB Group: {}", GroupName()), Color::white);
}

void DeveloperMode::DrawLogs() const {
    Lines lines = logLines;
    const auto add = [&](const std::string& text, bool isOk) { lines.Add(text, isOk ? okColor : failedColor); };
    const auto addService = [&](const std::string& name, bool started) {
        add(name + (started ? "Intitialized" : "Initialize failed"), started);
    };

    for (const quarrow::Log& log : Logs) add(log.key + " " + log.value, log.isOk);
    // Asked anew in each frame, so the line turns from red to green once the service has started.
    addService("GameAnalytics: ", DesignAnalytics::Get().IsInitialized());
    addService("ByteBrew: ", ProductAnalytics::Get().IsInitialized());
    const quarrow::Log& attribution = AdjustManager::Instance->Log;
    add(attribution.key + attribution.value, attribution.isOk);
}

}  // namespace tarnline
