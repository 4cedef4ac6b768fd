/*
 * Draws triangles into a picture through a depth buffer of 3 by 3 samples per pixel. Cover first
 * records the nearest triangle at each sample. Rasterise then has Blend mix the corners at each
 * hit, shades the result and averages the hits into the pixel. The samples point into the mesh,
 * which must stay unchanged in between.
 */
#include "bake/pictures/Rasteriser.h"

#include <limits>

namespace bake {
namespace {

/// Along each side of a pixel.
constexpr int samplesAcross = 3;

/// The nearest surface at one point.
struct Sample {
    const Triangle* triangle = nullptr;
    Vec3 weights{};
    float depth = std::numeric_limits<float>::max();
};

/// Positive when a, b and c run clockwise.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
    return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y);
}

void Cover(const Triangle& triangle, std::vector<Sample>& samples, glm::ivec2 size) {
    const auto place = [&](size_t corner) { return Vec2(triangle.corners[corner].position) * float{samplesAcross}; };
    const Vec2 a = place(0), b = place(1), c = place(2);
    const float whole = TwiceArea(a, b, c);
    // Drops triangles seen from behind or edge-on, and keeps the division below from meeting zero.
    if (whole <= 0) return;

    const Vec3 depths{triangle.corners[0].position.z, triangle.corners[1].position.z, triangle.corners[2].position.z};
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Each weight is the share of the area opposite its corner. They sum to 1, and a
            // negative one means that the point lies outside.
            const Vec3 weights = Vec3(TwiceArea(b, c, point), TwiceArea(c, a, point), TwiceArea(a, b, point)) / whole;
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            Sample& sample = samples[y * size.x + x];
            const float depth = glm::dot(weights, depths);
            if (depth < sample.depth) sample = {&triangle, weights, depth};
        }
    }
}

Vertex Blend(const Sample& sample) {
    // The weighted sums must start from zero, alpha included.
    Vertex point{.color = Color(0, 0, 0, 0)};
    for (int i = 0; const Vertex& corner : sample.triangle->corners) {
        const float weight = sample.weights[i++];
        point.position += corner.position * weight;
        point.normal += corner.normal * weight;
        point.uv += corner.uv * weight;
        point.color = point.color + corner.color * weight;
    }
    point.normal = engine::Normalized(point.normal);
    return point;
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(engine::Clamp01(channel) * 255));
}

}  // namespace

Picture Rasterise(const Mesh& mesh, int width, int height, const Shade& shade) {
    const glm::ivec2 size = glm::ivec2(width, height) * samplesAcross;
    std::vector<Sample> samples(static_cast<size_t>(size.x * size.y));
    for (const Triangle& triangle : mesh.triangles) Cover(triangle, samples, size);

    Picture picture(width, height);
    constexpr int samplesEach = samplesAcross * samplesAcross;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec3 sum(0);
            float hits = 0;
            for (int i = 0; i < samplesEach; ++i) {
                const Sample& sample =
                    samples[(y * samplesAcross + i / samplesAcross) * size.x + x * samplesAcross + i % samplesAcross];
                if (!sample.triangle) continue;
                // Clamped before averaging, or one overbright sample would outweigh its neighbours
                // at an edge.
                sum += glm::min(shade(*sample.triangle, Blend(sample)), 1.0f);
                ++hits;
            }
            if (hits == 0) continue;
            // Divides by the hits and not by 9, so that empty samples don't darken an edge.
            // Coverage goes into alpha instead: four hits give 4 / 9 * 255, rounded to 113.
            sum /= hits;
            // Rows of the mesh count from the bottom, those of the picture from the top.
            picture.At(x, height - 1 - y) = {Byte(sum.x), Byte(sum.y), Byte(sum.z), Byte(hits / samplesEach)};
        }
    }
    return picture;
}

}  // namespace bake
