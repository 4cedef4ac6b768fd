#pragma once

namespace tarnline {

/// By build index: the boot objects, the persistent root, the garage and the race.
enum class Scenes { INIT, NONE, DRIFT, DRAG };

}  // namespace tarnline
