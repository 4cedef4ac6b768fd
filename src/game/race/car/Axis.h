#pragma once

#include "engine/math/Math.h"

namespace tarnline {

/// A local axis. Its value is the vector component's index.
enum class Axis { X, Y, Z };

/// `vector`, with one component replaced.
inline engine::Vec3 WithAxis(engine::Vec3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

}  // namespace tarnline
