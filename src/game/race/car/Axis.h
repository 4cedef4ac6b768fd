#pragma once

namespace tarnline {

/// A local axis. Its value is the vector component's index.
enum class Axis { X, Y, Z };

}  // namespace tarnline
