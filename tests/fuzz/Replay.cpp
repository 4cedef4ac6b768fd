// Runs a fuzz target over the files that the command line names, or over the files of the folders that it names, in
// the order of their names. This is how the normal build replays a committed corpus without libFuzzer.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Fuzz.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(int count, char** arguments) {
    std::vector<fs::path> inputs;
    for (int index = 1; index < count; ++index) {
        const fs::path named = arguments[index];
        if (!fs::is_directory(named)) {
            inputs.push_back(named);
            continue;
        }
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(named)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::ranges::sort(files);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<fs::path> inputs = Inputs(count, arguments);
    if (inputs.empty()) {
        fmt::print(stderr, "usage: {} FILE_OR_FOLDER...\n", arguments[0]);
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            fmt::print(stderr, "cannot read {}\n", input.string());
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        fmt::print("{} ({} bytes)\n", input.filename().string(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("{} inputs replayed\n", inputs.size());
    return 0;
}
