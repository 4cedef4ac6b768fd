#pragma once

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/Bakery.h"
#include "bake/Runner.h"

namespace bake {

/// An empty project in a temporary folder, to write sources into and bake.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { std::filesystem::remove_all(root); }

    Report Bake(Planner plan, std::size_t codeHash = 1) { return RunJobs(plan(folders), folders.assets, codeHash); }

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("tarnline-bake-{}", getpid());
    const Folders folders{.art = root / "art", .content = root / "content", .assets = root / "assets"};
};

}  // namespace bake
