#pragma once

#include "bake/Bakery.h"
#include "engine/assets/Data.h"
#include "engine/audio/Wave.h"

namespace bake {

/// Synthesises one file of art/sounds/. Its `style`s are looked up in `styles`.
engine::Wave BuildSound(const engine::Data& source, const engine::Data& styles);

std::vector<Job> PlanSounds(const Folders& folders);

}  // namespace bake
