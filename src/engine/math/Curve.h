#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic through its keys. It clamps outside them, stays finite, and gives 0 when it has none.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    /// Straight from key to key, whatever tangents the keys bring.
    static Curve Linear(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    void AddKey(Keyframe key);
    /// Throws when there is no such key.
    void MoveKey(size_t index, Keyframe key);

private:
    std::vector<Keyframe> keys;
};

/// Colours blended between stops. It clamps outside them, and is white when it has none.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Stop> stops);

    Color Evaluate(float time) const;
    const std::vector<Stop>& Stops() const { return stops; }

private:
    std::vector<Stop> stops;
};

}  // namespace engine
