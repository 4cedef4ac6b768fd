#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Service.h"

namespace engine {

enum class Platform { Linux, Android, IOS };

struct DeviceInfo {
    Platform platform = Platform::Linux;
    std::string model;
    std::string systemVersion;
    /// Made up at the first start and kept in the data folder. It says nothing of the hardware or its owner.
    std::string uniqueId;
    int memoryMegabytes = 0;
    /// 0 where the system does not tell.
    int graphicsMemoryMegabytes = 0;
};

/// The phone or computer that the game runs on, and the game as that system knows it.
class Device {
public:
    virtual ~Device() = default;

    static const DeviceInfo& Info() { return Service<Device>().info; }
    /// The game's own folder, which exists.
    static std::filesystem::path DataFolder() { return Service<Device>().Folder(); }
    static std::string AppVersion();
    /// Also the name of the desktop entry, the icon and the metadata that an install lays out.
    static std::string AppIdentifier();

    /// Hands a link or a "mailto:" draft to the application that the system has for it.
    static void OpenUrl(const std::string& url) { Service<Device>().Open(url); }
    /// `strength` is from 0 to 1. Nothing happens on a device with no motor.
    static void Vibrate(float strength, float seconds) { Service<Device>().Rumble(strength, seconds); }

    /// The program ends after this frame.
    static void Quit() { Service<Device>().quitting = true; }
    static bool IsQuitting() { return Service<Device>().quitting; }

protected:
    DeviceInfo info;
    bool quitting = false;

private:
    virtual std::filesystem::path Folder() = 0;
    virtual void Open(const std::string& url) = 0;
    virtual void Rumble(float strength, float seconds) = 0;
};

}  // namespace engine
