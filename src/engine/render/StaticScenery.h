#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// At its start, merges the active meshes below it into a few chunks, which cost one draw call for each material and
/// are culled one by one. The whole may still move; what moves or hides by itself belongs outside it.
class StaticScenery : public Component {
public:
    void Describe(Fields& fields) override;

    /// The side of the squares of ground whose meshes make one chunk.
    float chunkSize = 80;

private:
    void Start() override;

    std::vector<std::unique_ptr<Mesh>> chunks;
};

}  // namespace engine
