#pragma once

#include <cstddef>
#include <cstdint>

namespace bake::scenery {

/// Random numbers that are the same on every machine, which the standard library's distributions are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    /// Other dice, which depend on `key` and leave these as they are.
    Dice Branch(std::size_t key) const { return Dice(Scramble(state ^ Scramble(static_cast<std::uint32_t>(key) + 1))); }

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 8) * 0x1p-24f; }
    float Within(float reach) { return Between(-reach, reach); }
    std::size_t Below(std::size_t count) { return Next() % count; }

private:
    static std::uint32_t Scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7feb352du;
        bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
        return bits ^ (bits >> 16);
    }

    std::uint32_t Next() { return Scramble(state += 0x9e3779b9u); }

    std::uint32_t state;
};

}  // namespace bake::scenery
