/*
 * Loads the project's settings and turns layer names into indices. The Files service must exist
 * first, and the palette and styles point into the data it keeps.
 */
#include "engine/assets/Project.h"

#include <fmt/format.h>

#include "engine/assets/Files.h"

namespace engine {
namespace {

const Data* OptionalYaml(const std::string& path) {
    Files& files = Service<Files>();
    return files.Exists(path) ? &files.Yaml(path) : nullptr;
}

}  // namespace

Project::Project() {
    context.palette = OptionalYaml("content/palette.yaml");
    context.styles = OptionalYaml("content/styles.yaml");
    // Without the file, the members keep their defaults.
    if (const Data* data = OptionalYaml("content/project.yaml")) ReadRecord(*data, *this);
}

void Project::Describe(Fields& fields) {
    fields("scenes", scenes)("layers", layers);
    fields.Check(layers.size() <= 32, "a mask holds at most 32 layers");
}

std::optional<Layer> Project::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    // The index is the position in the list: of three layers, the last gets 2. The limit of 32
    // keeps it well within uint8_t, and a repeated name finds its first entry.
    return Layer{static_cast<uint8_t>(found - layers.begin())};
}

Layer Layer::Named(std::string_view name) {
    const auto layer = Service<Project>().FindLayer(name);
    if (!layer) throw ContentError(fmt::format("content/project.yaml lists no layer \"{}\"", name));
    return *layer;
}

}  // namespace engine
