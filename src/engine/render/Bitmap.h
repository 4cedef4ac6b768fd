#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// A colour in four bytes: sRGB, with straight alpha.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// Clamps each channel.
    static constexpr Color32 From(Color color) {
        const auto byte = [](float value) { return static_cast<uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    bool operator==(const Color32&) const = default;
};

/// A picture in memory.
struct Bitmap {
    IVec2 size;
    /// Row by row, from the top.
    std::vector<Color32> pixels;

    /// Throws a `ContentError` that names `file` when the bytes are no whole PNG.
    static Bitmap DecodePng(const std::string& bytes, const std::string& file);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The pixel at a point that counts from the bottom left, as points of the screen do.
    Color32 At(IVec2 point) const {
        return pixels.at(static_cast<size_t>(size.y - 1 - point.y) * static_cast<size_t>(size.x) +
                         static_cast<size_t>(point.x));
    }
};

}  // namespace engine
