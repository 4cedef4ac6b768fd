#pragma once

#include <vector>

#include "engine/scene/Service.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

/// The enabled virtual cameras and brains. They move after the late updates, when their targets have settled.
class CameraRig {
public:
    void Advance();

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
};

}  // namespace engine
