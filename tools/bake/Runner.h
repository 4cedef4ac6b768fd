#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/Bakery.h"

namespace bake {

struct Report {
    int baked = 0;
    int removed = 0;
    /// One for each job that failed, in the order of the jobs.
    std::vector<std::string> errors;
};

/// Runs, on every core, the jobs whose inputs or `codeHash` changed since they last ran into `assets`, and removes
/// what an earlier run made and no job makes now. A failed job stops no other, and is tried again next time.
Report RunJobs(std::span<const Job> jobs, const std::filesystem::path& assets, std::size_t codeHash);

}  // namespace bake
