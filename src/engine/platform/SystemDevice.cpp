/*
 * Gathers facts about the machine once, at construction, and passes links and vibration on to SDL.
 * The constructor reads the system's names through uname and gets an identifier that lives in the
 * data folder, so that folder has to exist first. Motor holds SDL's haptic subsystem for as long
 * as the device lives, and without a motor that works a request to rumble does nothing.
 */
#include "engine/platform/SystemDevice.h"

#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/math/Math.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

Platform ThisPlatform() {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" ? Platform::Android : name == "iOS" ? Platform::IOS : Platform::Linux;
}

// The first run draws four random numbers of eight hex digits, 32 characters in all, and stores
// them; later runs read them back. A missing or empty file counts as a first run.
std::string KeptId(const std::filesystem::path& file) {
    std::string id;
    if (std::ifstream(file) >> id) return id;

    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    std::ofstream(file) << id << '\n';
    return id;
}

}  // namespace

/// The first device that can rumble, if there is one.
class SystemDevice::Motor {
public:
    Motor() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        canRumble = haptic && SDL_HapticRumbleInit(haptic) == 0;
    }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;
    ~Motor() {
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(float strength, float seconds) {
        // SDL counts in milliseconds, so 0.25 seconds goes in as 250.
        if (canRumble) SDL_HapticRumblePlay(haptic, Clamp01(strength), SaturatingCast<Uint32>(seconds * 1000.0));
    }

private:
    SDL_Haptic* haptic = nullptr;
    bool canRumble = false;
};

std::filesystem::path SystemDevice::UsualFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "tarnline"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("there is no folder to save the game in ({})", SDL_GetError()));
    // The path is copied before SDL's own string is freed.
    return path.get();
}

SystemDevice::SystemDevice(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)), motor(std::make_unique<Motor>()) {
    utsname system{};
    uname(&system);
    // The id's path starts from the member, because the parameter has been moved from by now.
    info = {.platform = ThisPlatform(),
            .model = system.machine,
            .systemVersion = fmt::format("{} {}", system.sysname, system.release),
            .uniqueId = KeptId(folder / "device-id"),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

// Here rather than in the header, since Motor must be a complete type where its unique_ptr is
// destroyed.
SystemDevice::~SystemDevice() = default;

void SystemDevice::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("no application opened the link ({})", SDL_GetError()));
}

void SystemDevice::Rumble(float strength, float seconds) {
    motor->Play(strength, seconds);
}

}  // namespace engine
