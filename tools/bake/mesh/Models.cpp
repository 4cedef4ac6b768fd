/*
 * Turns each model description below the art folder into a job that writes one GLB file.
 * PlanModels only lists the jobs: reading, building and encoding wait until a job runs. BuildModel
 * then reads the file's kind and hands the path on to the builder for it.
 */
#include "bake/mesh/Models.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/cars/CarModels.h"
#include "bake/mesh/Glb.h"
#include "bake/scenery/Scenery.h"
#include "engine/assets/Data.h"

namespace bake {
namespace {

using Builder = Model (*)(const std::filesystem::path& source, const Folders& folders);

const std::map<std::string_view, Builder> builders = {
    {"car", BuildCarModel},         {"rival", BuildRivalModel}, {"scenery", BuildScenery},
    {"spoiler", BuildSpoilerModel}, {"wheel", BuildWheelModel},
};

}  // namespace

Model BuildModel(const std::filesystem::path& source, const Folders& folders) {
    const engine::Data data = engine::Data::Parse(ReadFile(source), source.string());
    const engine::Data& kind = data.Require("kind");
    const auto builder = builders.find(kind.Text());
    // The failure is raised on the `kind` entry itself rather than on the whole document.
    if (builder == builders.end()) kind.Fail(fmt::format("'{}' is no kind of model", kind.Text()));
    try {
        return builder->second(source, folders);
    } catch (const engine::ContentError&) {
        // A content error leaves as it is, without the path being put before its message.
        throw;
    } catch (const std::runtime_error& error) {
        // Geometry that cannot be built does not know which file asked for it.
        throw engine::ContentError(fmt::format("{}: {}", source.string(), error.what()));
    }
}

std::vector<std::filesystem::path> ModelInputs(const Folders& folders) {
    std::vector<std::filesystem::path> inputs = FilesBelow(folders.art / "models", ".yaml");
    inputs.push_back(folders.content / "palette.yaml");
    inputs.push_back(folders.art / "scenery-palette.yaml");
    inputs.push_back(CarFinishesFile(folders));
    return inputs;
}

std::vector<Job> PlanModels(const Folders& folders) {
    const std::vector<std::filesystem::path> inputs = ModelInputs(folders);
    std::vector<Job> jobs;
    for (const std::filesystem::path& source : FilesBelow(folders.art / "models", ".yaml")) {
        const std::filesystem::path output = BakedPath(source, folders.art, folders.assets, ".glb");
        // The job runs after this loop has ended, so it captures the paths and folders by value.
        jobs.push_back({inputs, {output}, [=] { WriteFile(output, EncodeGlb(BuildModel(source, folders))); }});
    }
    return jobs;
}

}  // namespace bake
