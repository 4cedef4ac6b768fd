#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object beneath the main camera, so that a painted horizon never comes nearer.
class Backdrop : public Component {
private:
    void LateUpdate() override;
};

}  // namespace engine
