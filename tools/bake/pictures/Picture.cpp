/*
 * Finishes pictures at their transparent edges and saves them. AddOutline draws a grown silhouette
 * on a sheet of its own, by stamping a brush along the rim, and then lays the picture over it.
 * Bleed changes the colour of invisible pixels but never their alpha. Neither enlarges the
 * picture, so an outline is cut off where the drawing leaves no room for it.
 */
#include "bake/pictures/Picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "bake/pictures/Surface.h"

namespace bake {
namespace {

constexpr float opaque = 255;
/// Fainter pixels are glows and shadows, which get no outline.
constexpr int solidAlpha = 128;

struct Point {
    int x;
    int y;
};

constexpr Point neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool IsSolid(const Picture& picture, int x, int y) {
    return picture.Contains(x, y) && picture.At(x, y).a >= solidAlpha;
}

// Beyond the picture nothing is solid, so a shape that touches the border has a rim there too.
bool IsRim(const Picture& picture, int x, int y) {
    const auto isOpen = [&](Point step) { return !IsSolid(picture, x + step.x, y + step.y); };
    return IsSolid(picture, x, y) && std::any_of(std::begin(neighbours), std::end(neighbours), isOpen);
}

// Stamp passes values far outside a byte, so clamping must come before the conversion.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, opaque)));
}

/// Covers an upright capsule that hangs `drop` pixels from `top`.
void Stamp(Picture& cover, Point top, float radius, float drop) {
    // One pixel more for the soft edge and one for the fraction that the conversion cuts off: a
    // radius of 2.5 fades out at 3.5, within a reach of 4.
    const int reach = static_cast<int>(radius) + 2;
    for (int dy = -reach; dy <= reach + static_cast<int>(drop); ++dy) {
        // The distance above the top or below the bottom of the capsule's axis, and 0 between
        // them: with a drop of 3, dy = 2 gives 0 and dy = 5 gives 2.
        const float beyond = static_cast<float>(dy) - std::clamp(static_cast<float>(dy), 0.0f, drop);
        for (int dx = -reach; dx <= reach; ++dx) {
            if (!cover.Contains(top.x + dx, top.y + dy)) continue;
            const float distance = std::sqrt(static_cast<float>(dx * dx) + beyond * beyond);
            std::uint8_t& alpha = cover.At(top.x + dx, top.y + dy).a;
            // Full up to the radius, then fading over one pixel: with a radius of 2, a distance of
            // 2.5 gives 128. Taking the larger value keeps overlapping stamps from adding up.
            alpha = std::max(alpha, ToByte((radius + 1 - distance) * opaque));
        }
    }
}

// With straight alpha each colour counts by its share, and the sum is divided by the joint alpha.
// White at alpha 128 over opaque black gives an opaque grey of 128.
Pixel Over(Pixel front, Pixel back) {
    const float frontShare = front.a / opaque;
    const float backShare = back.a / opaque * (1 - frontShare);
    const float alpha = frontShare + backShare;
    if (alpha == 0) return {};
    const auto mix = [&](std::uint8_t a, std::uint8_t b) { return ToByte((a * frontShare + b * backShare) / alpha); };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), ToByte(alpha * opaque)};
}

}  // namespace

void AddOutline(Picture& picture, Pixel color, float radius, float drop) {
    Picture outline(picture.width, picture.height);
    // The whole sheet has the outline's colour from the start, so stamps need to raise only the
    // alpha.
    std::fill(outline.pixels.begin(), outline.pixels.end(), Pixel{color.r, color.g, color.b, 0});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Filling the inside puts the outline's colour, and not a gap, behind half-clear
            // pixels of the shape.
            if (IsSolid(picture, x, y)) outline.At(x, y).a = ToByte(opaque);
            // The true edge lies inside a rim pixel by the share that it leaves uncovered.
            if (IsRim(picture, x, y)) Stamp(outline, {x, y}, radius - (1 - picture.At(x, y).a / opaque), drop);
        }
    }
    // The picture changes only now, because the loop above tests its original alpha throughout.
    std::transform(picture.pixels.begin(), picture.pixels.end(), outline.pixels.begin(), picture.pixels.begin(), Over);
}

// Spreads outwards breadth first from all visible pixels at once, so the first colour to arrive
// comes from a nearest one, counted in steps along rows and columns. A picture with no visible
// pixel stays as it is.
void Bleed(Picture& picture) {
    std::vector<bool> colored(picture.pixels.size());
    std::vector<Point> wave;
    const auto reach = [&](Point point) {
        // Marked when queued, not when visited, so that no pixel enters the wave twice.
        colored[point.y * picture.width + point.x] = true;
        wave.push_back(point);
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a > 0) reach({x, y});
        }
    }
    // The wave grows while it is walked, so this goes by index and copies each point; a reference
    // could dangle once the vector reallocates.
    for (std::size_t next = 0; next < wave.size(); ++next) {
        const Point from = wave[next];
        const Pixel color = picture.At(from.x, from.y);
        for (const Point step : neighbours) {
            const Point to{from.x + step.x, from.y + step.y};
            if (!picture.Contains(to.x, to.y) || colored[to.y * picture.width + to.x]) continue;
            picture.At(to.x, to.y) = {color.r, color.g, color.b, 0};
            reach(to);
        }
    }
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const Surface surface = ToSurface(picture);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace bake
