/*
 * Copies a Picture into a new SDL surface and back, leaving row lengths and pixel formats to
 * SDL_ConvertPixels.
 */
#pragma once

#include <memory>

#include <SDL_surface.h>

#include "bake/pictures/Picture.h"

namespace bake {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Empty when memory runs out.
inline Surface ToSurface(const Picture& picture) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        // The format is the same on both sides, but SDL may pad the surface's rows, so each side
        // passes its own bytes per row.
        SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                          picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32, surface->pixels,
                          surface->pitch);
    }
    return surface;
}

// Goes by the surface's own format and pitch, so it need not come from ToSurface.
inline Picture ToPicture(const SDL_Surface& surface) {
    Picture picture(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * static_cast<int>(sizeof(Pixel)));
    return picture;
}

}  // namespace bake
