#include "bake/mesh/Models.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/Files.h"
#include "bake/mesh/Glb.h"
#include "bake/scenery/Scenery.h"

namespace bake {
namespace {

using Builder = Model (*)(const std::filesystem::path& source, const Folders& folders);

const std::map<std::string_view, Builder> builders = {{"scenery", BuildScenery}};

}  // namespace

Model BuildModel(const std::filesystem::path& source, const Folders& folders) {
    const std::string kind = YAML::LoadFile(source)["kind"].as<std::string>("");
    const auto builder = builders.find(kind);
    if (builder == builders.end()) {
        throw std::runtime_error(fmt::format("{}: '{}' is no kind of model", source.string(), kind));
    }
    return builder->second(source, folders);
}

std::vector<Job> PlanModels(const Folders& folders) {
    const std::vector<std::filesystem::path> sources = FilesBelow(folders.art / "models", ".yaml");
    // Models are built from one another and take their colours from the palette, so each depends on them all.
    std::vector<std::filesystem::path> inputs = sources;
    inputs.push_back(folders.content / "palette.yaml");
    inputs.push_back(folders.art / "scenery-palette.yaml");

    std::vector<Job> jobs;
    for (const std::filesystem::path& source : sources) {
        const std::filesystem::path output = BakedPath(source, folders.art, folders.assets, ".glb");
        jobs.push_back({inputs, {output}, [=] { WriteFile(output, EncodeGlb(BuildModel(source, folders))); }});
    }
    return jobs;
}

}  // namespace bake
