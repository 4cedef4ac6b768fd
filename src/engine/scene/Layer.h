#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One of the layers that content/project.yaml lists. Cameras and rays choose objects by it.
struct Layer {
    uint8_t index = 0;

    /// Throws when the project has no such layer.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Only(Layer layer) { return {1u << layer.index}; }

    constexpr bool Contains(Layer layer) const { return bits >> layer.index & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
