#pragma once

// What every reader's fuzz target shares. A target is one function over the raw bytes, run either by libFuzzer or by
// Replay.cpp over a folder of inputs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own, for the readers that read files. Memory-backed where the system has one: on a
/// disk the writes would take most of the fuzzer's time.
inline std::filesystem::path ScratchFolder() {
    namespace fs = std::filesystem;
    const fs::path memory = "/dev/shm";
    std::error_code error;
    const fs::path base =
        fs::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0 ? memory : fs::temp_directory_path();
    return base / fmt::format("tarnline-fuzz-{}", getpid());
}

/// A property of the reader that this input broke. Aborting lets libFuzzer keep the input as a crash.
inline void Expect(bool holds, std::string_view property) {
    if (holds) return;
    fmt::print(stderr, "broken: {}\n", property);
    std::abort();
}

}  // namespace fuzz
