#pragma once

namespace tarnline {

/// The highway's sceneries.
enum class EnvironmentType { DESERT, HIGHWAY, CITY, CITYBRIDGE };

}  // namespace tarnline
