#include "game/services/outside/local/LocalRemoteConfig.h"

#include <fstream>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/services/outside/local/LocalService.h"

namespace tarnline {
namespace {

using namespace local;

constexpr std::string_view service = "remote-config";
constexpr size_t mostBytes = 64 << 10;
constexpr double throttleMinutes = 30;

}  // namespace

RemoteConfig& RemoteConfig::Get() {
    return ProvidedOr<RemoteConfig, LocalRemoteConfig>();
}

std::optional<engine::JsonObject> LocalRemoteConfig::ReadFile(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / fileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return engine::JsonObject();
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > mostBytes) return std::nullopt;

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return engine::ParseJsonObject(text);
}

Pending<DependencyStatus> LocalRemoteConfig::CheckDependencies() {
    const bool available = Record(Outage::Cloud, service, "CheckDependencies");
    return AnswerLater(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
}

Pending<FetchResult> LocalRemoteConfig::Fetch(TimeSpan) {
    const FetchResult result = Download();
    Journal::Write(service, "Fetch", {{"status", NameOf(result.status)}});
    return AnswerLater(result);
}

FetchResult LocalRemoteConfig::Download() {
    using enum FetchResult::Status;
    using Reason = FetchResult::Reason;
    constexpr auto faulted = FetchResult::Task::Faulted;
    const FetchResult failed{.task = faulted, .status = Failure, .failureReason = Reason::Error};
    const DateTime now = Clock::UtcNow();

    if (Outages::Has(Outage::RemoteConfigPending)) return {.status = Pending};
    if (Outages::Has(Outage::RemoteConfig)) return failed;
    if (Outages::Has(Outage::RemoteConfigThrottled)) {
        return {faulted, Failure, Reason::Throttled, now, now + TimeSpan::FromMinutes(throttleMinutes)};
    }
    std::optional<engine::JsonObject> values = ReadFile(Device::DataFolder());
    if (!values) {
        Log::Warning(fmt::format("{} must be one JSON object of at most {} bytes", fileName, mostBytes));
        return failed;
    }
    fetched = *std::move(values);
    return {.fetchTime = now};
}

Pending<bool> LocalRemoteConfig::Activate() {
    Journal::Write(service, "Activate");
    return AnswerLater(std::exchange(active, fetched) != fetched);
}

std::string LocalRemoteConfig::Value(std::string_view key) const {
    const auto found = std::ranges::find(active, key, &engine::JsonMember::name);
    return found == active.end() ? std::string() : engine::PlainText(found->value);
}

}  // namespace tarnline
