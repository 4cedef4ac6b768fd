#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// sRGB with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows of pixels from the top left.
struct Picture {
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width * height)) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// Puts the silhouette behind the picture, grown by `radius` pixels and smeared downwards by `drop` more.
void AddOutline(Picture& picture, Pixel color, float radius, float drop);

/// Gives each invisible pixel the colour of a nearest visible one, so that filtering draws no dark fringe.
void Bleed(Picture& picture);

void WritePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace bake
