#pragma once

#include <memory>

#include "engine/platform/Device.h"

namespace engine {

/// The machine that the program really runs on.
class SystemDevice final : public Device {
public:
    /// Where the system wants a game's data. Throws when it cannot be made.
    static std::filesystem::path UsualFolder();

    /// The folder must exist.
    explicit SystemDevice(std::filesystem::path dataFolder);
    ~SystemDevice() override;

private:
    class Motor;

    std::filesystem::path Folder() override { return folder; }
    void Open(const std::string& url) override;
    void Rumble(float strength, float seconds) override;

    std::filesystem::path folder;
    std::unique_ptr<Motor> motor;
};

}  // namespace engine
