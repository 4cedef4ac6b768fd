#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// One source turned into one or more files. It gives the same bytes each time.
struct Job {
    /// Every file that `run` reads. The job is skipped while these and the bake itself are unchanged.
    std::vector<std::filesystem::path> inputs;
    /// Every file that `run` writes. Their folders exist by then.
    std::vector<std::filesystem::path> outputs;
    /// May run beside other jobs. Throws, naming the file and line, when a source is wrong.
    std::function<void()> run;
};

struct Folders {
    std::filesystem::path art;
    std::filesystem::path content;
    /// What the game reads: the folder `assets` beside it.
    std::filesystem::path assets;
    /// Where the system keeps Inter.
    std::filesystem::path fonts = {};
};

/// Each kind of source has one such function, which lists its jobs.
using Planner = std::vector<Job> (*)(const Folders& folders);

}  // namespace bake
