#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The directions above the horizon, as a mesh. Below it a camera only clears, so looking down costs nothing. A
/// service.
struct SkyDome {
    SkyDome();

    Mesh mesh;
};

}  // namespace engine
