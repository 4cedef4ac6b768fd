/*
 * Makes textures from PNG files, or as alpha masks that are filled in while the program runs.
 * Loading a file checks its two ends and its size but keeps no pixels; these come later from the
 * job that `Decoder` returns. An empty file name is what marks a mask.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Files.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix keeps the zero bytes, at which a view made from a plain literal would end.
constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view pngEnd = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr uint32_t longestSide = 4096;

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    // Without the cast, a byte above 127 could be sign-extended and spoil the higher bits. The
    // bytes 0, 0, 2, 1 give 2 * 256 + 1 = 513.
    for (char byte : bytes.substr(offset, sizeof value)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// Looks only at the two ends of the file, which is enough to find one that was cut short.
IVec2 PngSize(std::string_view bytes, const std::string& file) {
    if (!bytes.starts_with(pngStart) || !bytes.ends_with(pngEnd)) throw ContentError(file + ": not a whole PNG file");
    // The two matched ends cannot overlap, so there are at least 16 + 12 bytes, and both reads end
    // by byte 24.
    const uint32_t width = BigEndianAt(bytes, pngStart.size());
    const uint32_t height = BigEndianAt(bytes, pngStart.size() + sizeof width);
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide) {
        throw ContentError(fmt::format("{}: each side must be from 1 to {} pixels", file, longestSide));
    }
    return {width, height};
}

}  // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    return FromFile(fmt::format("textures/{}.png", path), Wrap::Repeat);
}

std::unique_ptr<Texture> Texture::FromFile(const std::string& file, Wrap wrap) {
    auto texture = std::make_unique<Texture>();
    texture->size = PngSize(Service<Files>().Read(file), file);
    texture->file = file;
    texture->wrap = wrap;
    return texture;
}

std::unique_ptr<Texture> Texture::MakeMask(IVec2 size) {
    auto texture = std::make_unique<Texture>();
    texture->size = size;
    texture->mask.resize(size.x * size.y);
    return texture;
}

void Texture::WriteAlpha(IVec2 topLeft, IVec2 regionSize, std::span<const uint8_t> alpha) {
    const IVec2 end = topLeft + regionSize;
    const bool fits = std::min({topLeft.x, topLeft.y, regionSize.x, regionSize.y}) >= 0 && end.x <= size.x &&
                      end.y <= size.y && std::ssize(alpha) >= regionSize.x * regionSize.y;
    if (!IsMask() || !fits) throw std::out_of_range("the region is not inside a mask");

    for (int row = 0; row < regionSize.y; ++row) {
        // The mask holds size.x bytes a row: in one 8 wide, a region at (3, 2) starts at 2 * 8 + 3
        // = 19.
        std::ranges::copy(alpha.subspan(row * regionSize.x, regionSize.x),
                          mask.begin() + (topLeft.y + row) * size.x + topLeft.x);
    }
    ++revision;
}

std::function<Bitmap()> Texture::Decoder() const {
    // The file is read when the job is made. The lambda does not capture `this`, so it may outlive
    // the texture.
    return [bytes = Service<Files>().Read(file), file = file] { return Bitmap::DecodePng(bytes, file); };
}

}  // namespace engine
