/*
 * Serves configuration values from a file in steps. Fetch parses the file into fetched and
 * fetchedText; Activate copies fetched to active and writes the text to the kept file; Value reads
 * active alone, so fetched values are not seen until they are activated. The constructor fills
 * active from the kept file, which gives a new run the last activated values before any fetch. A
 * fetch that fails leaves all three fields as they were.
 */
#include "game/services/outside/local/LocalRemoteConfig.h"

#include <fstream>
#include <tuple>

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

// A missing file is a valid, empty configuration; nullopt is for one that is too large, cannot be
// read in full or does not parse. The limit itself is allowed: 65536 bytes pass, 65537 do not.
std::optional<std::pair<engine::JsonObject, std::string>> LocalRemoteConfig::ReadFileAndText(
    const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::pair{engine::JsonObject(), std::string("{}")};
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > mostBytes) return std::nullopt;

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    std::optional<engine::JsonObject> values = engine::ParseJsonObject(text);
    if (!values) return std::nullopt;
    return std::pair{*std::move(values), std::move(text)};
}

std::optional<engine::JsonObject> LocalRemoteConfig::ReadFile(const std::filesystem::path& path) {
    auto read = ReadFileAndText(path);
    if (!read) return std::nullopt;
    return std::move(read->first);
}

LocalRemoteConfig::LocalRemoteConfig() {
    std::optional<engine::JsonObject> kept = ReadFile(Device::DataFolder() / activeFileName);
    if (!kept) Log::Warning(fmt::format("{} cannot be read: no values are active until a fetch", activeFileName));
    active = kept.value_or(engine::JsonObject());
}

Pending<DependencyStatus> LocalRemoteConfig::CheckDependencies() {
    const bool available = Record(Outage::Cloud, service, "CheckDependencies");
    return AnswerLater(available ? DependencyStatus::Available : DependencyStatus::Unavailable);
}

// The expiry is ignored, so every call reads the file again unless an outage stops it.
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

    // The order decides when several outages are on: pending beats failed, and failed beats
    // throttled.
    if (Outages::Has(Outage::RemoteConfigPending)) return {.status = Pending};
    if (Outages::Has(Outage::RemoteConfig)) return failed;
    if (Outages::Has(Outage::RemoteConfigThrottled)) {
        return {faulted, Failure, Reason::Throttled, now, now + TimeSpan::FromMinutes(throttleMinutes)};
    }
    auto read = ReadFileAndText(Device::DataFolder() / fileName);
    if (!read) {
        Log::Warning(fmt::format("{} must be one JSON object of at most {} bytes", fileName, mostBytes));
        return failed;
    }
    // Reached only after a full parse, so the object and its text change together, and KeepActive
    // writes the very text that fetched came from.
    std::tie(fetched, fetchedText) = *std::move(read);
    return {.fetchTime = now};
}

Pending<bool> LocalRemoteConfig::Activate() {
    Journal::Write(service, "Activate");
    // The exchange returns the old active values, so a second Activate without a new fetch gives
    // false. Call this after a fetch that worked: before one, fetched is empty, and that is what
    // becomes active.
    const bool changed = std::exchange(active, fetched) != fetched;
    KeepActive();
    return AnswerLater(changed);
}

void LocalRemoteConfig::KeepActive() const {
    // Written aside and renamed over the old, so that a game killed on the way leaves the old values or the new.
    const std::filesystem::path path = Device::DataFolder() / activeFileName;
    std::filesystem::path part = path;
    part += ".part";
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << fetchedText;
    // Closing flushes the last bytes, so the stream is checked only after it; a full disk may not
    // show until here.
    file.close();
    const bool written = !file.fail();
    std::error_code error;
    if (written) std::filesystem::rename(part, path, error);
    if (!written || error) {
        std::filesystem::remove(part, error);
        Log::Warning(
            fmt::format("{} cannot be written: a start whose fetch fails will not have these values", activeFileName));
    }
}

std::string LocalRemoteConfig::Value(std::string_view key) const {
    const auto found = std::ranges::find(active, key, &engine::JsonMember::name);
    // A key that is not among the active values gives an empty string, not an error.
    return found == active.end() ? std::string() : engine::PlainText(found->value);
}

}  // namespace tarnline
