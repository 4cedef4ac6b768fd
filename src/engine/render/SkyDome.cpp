/*
 * Builds the sky's half sphere from rings of vertices, one ring for each elevation, and joins
 * neighbouring rings with triangles. The last ring lies wholly at the zenith, so its vertices
 * share one position.
 */
#include "engine/render/SkyDome.h"

namespace engine {
namespace {

constexpr uint32_t sectors = 16;
/// In degrees; closest together where the colour changes fastest.
constexpr float elevations[] = {0, 2, 5, 9, 14, 20, 28, 38, 55, 90};

Geometry MakeDome() {
    Geometry dome;
    for (float elevation : elevations) {
        for (uint32_t sector = 0; sector < sectors; ++sector) {
            const float heading = 360.0f * static_cast<float>(sector) / sectors;
            dome.vertices.emplace_back().position = FromEuler({-elevation, heading, 0}) * worldForward;
        }
    }
    for (uint32_t low = 0; low + sectors < dome.vertices.size(); ++low) {
        // Steps to the next sector and wraps within the ring: 14 leads to 15, 15 back to 0, and 31
        // to 16.
        const uint32_t next = low - low % sectors + (low + 1) % sectors;
        dome.indices.insert(dome.indices.end(), {low, low + sectors, next + sectors, low, next + sectors, next});
    }
    dome.submeshes.emplace_back().indexCount = static_cast<uint32_t>(dome.indices.size());
    return dome;
}

}  // namespace

SkyDome::SkyDome() : mesh(MakeDome()) {}

}  // namespace engine
