#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The picture files that have been loaded, for whoever decodes them ahead of need. A service.
struct NewPictures {
    struct Entry {
        Handle<Texture> texture;
        std::string file;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
