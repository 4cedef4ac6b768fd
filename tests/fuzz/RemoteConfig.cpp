// The remote configuration's file, whole, read as a fetch reads it; then each of its values as the A/B module reads
// one. Any text can arrive there, so a broken file must come back empty and an odd value as no value.

#include <fstream>

#include "fuzz/Fuzz.h"
#include "game/services/config/RemoteValues.h"
#include "game/services/outside/local/LocalRemoteConfig.h"

namespace {

namespace fs = std::filesystem;

/// One folder for the whole run, as the game has one data folder.
struct DataFolder {
    DataFolder() { fs::create_directories(path); }
    ~DataFolder() { fs::remove_all(path); }

    const fs::path path = fuzz::ScratchFolder();
};

void ReadValue(std::string_view name, const std::string& text) {
    static_cast<void>(tarnline::ParseGroup(text));
    static_cast<void>(tarnline::ParseExperimentIndex(text));
    // A version that is below another is never below itself, nor above the other too.
    const bool below = tarnline::IsVersionBelow(name, text);
    fuzz::Expect(!below || !tarnline::IsVersionBelow(text, name), "versions are ordered");
    fuzz::Expect(!tarnline::IsVersionBelow(text, text), "no version is below itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DataFolder folder;
    const std::string_view bytes = fuzz::Bytes(data, size);
    std::ofstream(folder.path / tarnline::LocalRemoteConfig::fileName, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::ssize(bytes));
    const std::optional<engine::JsonObject> values =
        tarnline::LocalRemoteConfig::ReadFile(folder.path / tarnline::LocalRemoteConfig::fileName);
    if (!values) return 0;
    for (const engine::JsonMember& member : *values) ReadValue(member.name, engine::PlainText(member.value));
    return 0;
}
