/*
 * Cuts sprites out of atlases, each a picture with a list of regions. A sprite path first loads
 * its atlas as a resource, then reads one region and converts it from pixels to units and texture
 * coordinates. The sprite refers to the atlas's texture, which the atlas owns.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

/// A sprite as its atlas lists it, in pixels.
struct Region {
    /// Left, top, width and height.
    Vec4 rect;
    Vec4 border;
    float pixelsPerUnit = 1;
    bool solid = false;

    void Describe(Fields& fields) {
        fields("rect", rect)("border", border)("pixelsPerUnit", pixelsPerUnit)("solid", solid);
        fields.Check(pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
    }
};

class Atlas : public Asset {
public:
    static std::unique_ptr<Atlas> Load(const std::string& name) {
        auto atlas = std::make_unique<Atlas>();
        // Keeps a pointer into the parsed file instead of a copy; a region is read only when its
        // sprite is loaded.
        atlas->regions = &Service<Files>().Yaml(fmt::format("atlases/{}.json", name)).Require("sprites");
        atlas->texture = Texture::FromFile(fmt::format("atlases/{}.png", name), Texture::Wrap::Clamp);
        return atlas;
    }

    const Data* regions = nullptr;
    std::unique_ptr<Texture> texture;
};

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
    // The first slash divides the path, so "ui/icons/star" means the sprite "icons/star" in the
    // atlas "ui".
    const size_t slash = path.find('/');
    if (slash == std::string::npos) throw ContentError(fmt::format("\"{}\": expected atlas/sprite", path));
    const Handle<Atlas> atlas = Resources::Load<Atlas>(path.substr(0, slash));
    const std::string name = path.substr(slash + 1);
    const Data* entry = atlas->regions->Find(name);
    if (!entry) throw ContentError(fmt::format("atlases/{}.json: no sprite \"{}\"", atlas->Name(), name));

    // The names bind by position and must follow the order of the fields in `Region`.
    const auto [rect, border, pixelsPerUnit, solid] = Read<Region>(*entry);
    const Vec2 atlasSize = atlas->texture->Size();
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = atlas->texture.get();
    sprite->size = Vec2(rect.z, rect.w) / pixelsPerUnit;
    sprite->border = border / pixelsPerUnit;
    // Pixel rows count down from the top, so the bottom edge is top plus height. In a 64 by 64
    // atlas, the rect 0, 16, 32, 16 gives (0, 0.5) here and (0.5, 0.25) for the top right.
    sprite->uvBottomLeft = Vec2(rect.x, rect.y + rect.w) / atlasSize;
    sprite->uvTopRight = Vec2(rect.x + rect.z, rect.y) / atlasSize;
    sprite->solidInside = solid;
    return sprite;
}

}  // namespace engine
