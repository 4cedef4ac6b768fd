#pragma once

namespace tarnline {

/// The names are part of stored keys: never change one.
enum class CustomizationType { NONE, PAINT, WHEEL, SPOILER, NEON, WHEELCOLOR, CALIPER, WINDOW, TEXTURE };

}  // namespace tarnline
