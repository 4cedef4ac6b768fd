#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// The same numbers for the same seed, on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Never `max`, unless the range is empty, which gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The stream that the game's rules draw from. What only decorates keeps a stream of its own.
struct Random {
    static float Value();
    static float Range(float min, float max);
    /// Never `max`, unless the range is empty, which gives `min`.
    static int Range(int min, int max);
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
};

}  // namespace engine
