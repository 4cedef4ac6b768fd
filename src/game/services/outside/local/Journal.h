#pragma once

#include "engine/storage/Json.h"
#include "engine/storage/LineFile.h"

namespace tarnline {

/// events.jsonl in the data folder: a line for each call of a local service. Keys and tokens stay out of it.
class Journal {
public:
    static constexpr std::string_view fileName = "events.jsonl";

    Journal();

    /// The line holds "time", "service" and "call", and then the details.
    static void Write(std::string_view service, std::string_view call, const engine::JsonObject& details = {});
    /// Waits for the disk, so it is only for those who want to read the file.
    static void Flush();

private:
    engine::LineFile file;
};

}  // namespace tarnline
