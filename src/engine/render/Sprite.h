#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A named region of an atlas. Its measures are in units of the interface.
class Sprite : public Asset {
public:
    /// "<atlas>/<name>", from atlases/<atlas>.json.
    static std::unique_ptr<Sprite> Load(const std::string& path);

    /// The texture coordinates of a point of the sprite: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
    bool IsSliced() const { return border != Vec4(0); }

    Handle<Texture> texture;
    Vec2 size;
    /// Left, bottom, right and top: what a sliced image does not stretch.
    Vec4 border;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
    /// Opaque in every pixel within the border, or in all of them if it has none: what is drawn beneath it is hidden.
    bool solidInside = false;
};

}  // namespace engine
