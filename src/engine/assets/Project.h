#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Service.h"

namespace engine {

/// What all content shares: content/project.yaml, palette.yaml and styles.yaml, each of which may be absent. A service.
struct Project {
    Project();
    void Describe(Fields& fields);

    std::optional<Layer> FindLayer(std::string_view name) const;

    /// In the order of their build indices.
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default"};
    /// For reading values outside any scene.
    ReadContext context;
};

}  // namespace engine
