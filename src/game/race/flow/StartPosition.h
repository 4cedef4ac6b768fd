#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Marks where the race bar is empty.
class StartPosition : public Component {};

}  // namespace tarnline
