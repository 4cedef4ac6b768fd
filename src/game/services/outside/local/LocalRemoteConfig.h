#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/Json.h"
#include "game/services/outside/RemoteConfig.h"

namespace tarnline {

/// Fetches from remote-config.json in the data folder: one flat object of keys and values.
///
/// What it activates it keeps in remote-config.active.json, so that a later start whose fetch fails has the values
/// activated before it, as a phone's configuration service keeps them.
class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view fileName = "remote-config.json";
    static constexpr std::string_view activeFileName = "remote-config.active.json";
    /// No file is no values. Empty when the file is broken.
    static std::optional<engine::JsonObject> ReadFile(const std::filesystem::path& path);
    /// As `ReadFile`, with the text as it was read.
    static std::optional<std::pair<engine::JsonObject, std::string>> ReadFileAndText(const std::filesystem::path& path);

    LocalRemoteConfig();

    Pending<DependencyStatus> CheckDependencies() override;
    Pending<FetchResult> Fetch(TimeSpan cacheExpiry) override;
    Pending<bool> Activate() override;
    std::string Value(std::string_view key) const override;

private:
    FetchResult Download();
    void KeepActive() const;

    engine::JsonObject fetched;
    /// Kept as it came, so that what is kept can be read again as it was.
    std::string fetchedText = "{}";
    engine::JsonObject active;
};

}  // namespace tarnline
