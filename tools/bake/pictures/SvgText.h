#pragma once

#include <filesystem>

#include "bake/pictures/SvgFile.h"

namespace bake {

/// Turns each `<text>` into a `<path>` of the game's headline font, centred on `x` with its baseline at `y`.
void TraceTexts(const SvgFile& svg, const std::filesystem::path& fontsFolder);

}  // namespace bake
