/*
 * Turns each call of a service into one JSON object and appends it to a size-limited line file in
 * the data folder.
 */
#include "game/services/outside/local/Journal.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/Prelude.h"

namespace tarnline {
namespace {

constexpr size_t mostBytes = 1 << 20;

}  // namespace

Journal::Journal() : file(Device::DataFolder() / fileName, mostBytes) {}

void Journal::Write(std::string_view service, std::string_view call, const engine::JsonObject& details) {
    engine::JsonObject line{
        {"time", Clock::UtcNow().ToString()}, {"service", std::string(service)}, {"call", std::string(call)}};
    // The object is a list, so a detail named time, service or call would stand in the line twice.
    line.insert(line.end(), details.begin(), details.end());
    Service<Journal>().file.Append(engine::ToJson(line));
}

void Journal::Flush() {
    // Without a journal there is nothing to flush, and none is set up for it.
    if (Journal* journal = engine::FindService<Journal>()) journal->file.Flush();
}

}  // namespace tarnline
