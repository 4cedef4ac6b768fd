#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace bake::scenery {

/// The colours that a part can name.
class Palette {
public:
    void Set(const std::string& name, engine::Color color) { colors[name] = color; }

    /// Reads a name or "#rrggbb", then perhaps "*0.8" for its brightness and "/0.5" for its alpha. Throws otherwise.
    engine::Color Mix(std::string_view recipe) const;

private:
    std::map<std::string, engine::Color, std::less<>> colors;
};

/// Scales all but the alpha, and stops at white.
engine::Color Brightened(engine::Color color, float factor);

}  // namespace bake::scenery
