/*
 * Bakes a project from the command line: the planners' jobs go into one list, run together, and
 * any error makes the exit status a failure. Failed jobs come back in the report, while an
 * exception from planning or from the runner itself ends the run at once.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "bake/Copies.h"
#include "bake/Files.h"
#include "bake/Runner.h"
#include "bake/mesh/Models.h"
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"

namespace {

/// The slowest kinds come first, so that no core is left with a long job at the end.
constexpr bake::Planner planners[] = {
    bake::PlanAtlases, bake::PlanSounds, bake::PlanTextures, bake::PlanModels,
    bake::PlanBundles, bake::PlanFonts,  bake::PlanContent,  bake::PlanIcons,
};

bake::Report Bake(const bake::Folders& folders) {
    std::vector<bake::Job> jobs;
    // All jobs must go to one call of `RunJobs`, which deletes files in its ledger that no job in
    // the list makes.
    for (const bake::Planner plan : planners) {
        for (bake::Job& job : plan(folders)) jobs.push_back(std::move(job));
    }
    // The program's own bytes count as an input, so a changed build bakes everything again.
    const std::size_t codeHash = std::hash<std::string>{}(bake::ReadFile("/proc/self/exe"));
    return bake::RunJobs(jobs, folders.assets, codeHash);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: tarnline-bake PROJECT_FOLDER FONTS_FOLDER ASSETS_FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path project = argv[1];
    try {
        const bake::Report report =
            Bake({.art = project / "art", .content = project / "content", .assets = argv[3], .fonts = argv[2]});
        for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
