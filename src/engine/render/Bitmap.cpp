/*
 * Converts between PNG data and rows of Color32 by way of SDL surfaces. Decoding brings the
 * picture to four-byte RGBA if it has another format, and copies the pixels out before the surface
 * is freed. Saving lends the pixels to a surface without copying them.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/assets/Data.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::DecodePng(const std::string& bytes, const std::string& file) {
    // The reader's own start is not safe on two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    Surface rgba = Own(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    // RGBA32 means the bytes r, g, b, a in memory on any machine, just as Color32 lays them out.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it. A failed conversion
        // leaves null, which the check below catches.
        rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) throw ContentError(fmt::format("{}: the picture is damaged: {}", file, SDL_GetError()));

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color32*>(rgba->pixels);
    return {{rgba->w, rgba->h}, {first, first + rgba->w * rgba->h}};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int bytesPerPixel = sizeof(Color32);
    // The surface borrows the vector's memory, which SDL only reads here, hence the const_cast. A
    // row of 100 pixels takes 400 bytes.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, bytesPerPixel * 8,
                                               size.x * bytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
