#pragma once

#include <span>

#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture to draw with. Texture coordinates count from its top left. A file is decoded when it is first drawn.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    /// textures/<path>.png, repeating.
    static std::unique_ptr<Texture> Load(const std::string& path);
    /// A PNG anywhere below the assets folder. Throws a `ContentError` when it is missing or cut short.
    static std::unique_ptr<Texture> FromFile(const std::string& file, Wrap wrap);
    /// White all over, with an alpha that starts at 0 and is filled in by `WriteAlpha`: a page of glyphs.
    static std::unique_ptr<Texture> MakeMask(IVec2 size);

    IVec2 Size() const { return size; }
    Wrap WrapMode() const { return wrap; }
    bool IsMask() const { return file.empty(); }

    /// Replaces a region of a mask. `alpha` holds its rows from the top, without gaps.
    void WriteAlpha(IVec2 topLeft, IVec2 regionSize, std::span<const uint8_t> alpha);
    std::span<const uint8_t> Alpha() const { return mask; }
    /// Changes with every write.
    uint32_t Revision() const { return revision; }

    /// The pixels of the file. Throws a `ContentError` when they are damaged.
    Bitmap Decode() const { return Decoder()(); }
    /// The same as a job that any thread may run, also once the engine is gone.
    std::function<Bitmap()> Decoder() const;

private:
    std::string file;
    std::vector<uint8_t> mask;
    IVec2 size;
    Wrap wrap = Wrap::Clamp;
    uint32_t revision = 0;
};

}  // namespace engine
