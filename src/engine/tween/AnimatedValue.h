#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

class RectTransform;

/// One number of an object that a curve can drive. Poses are local; a rectangle's x and y are its anchored position.
enum class Animated { x, y, z, rotationX, rotationY, rotationZ, scale, scaleX, scaleY, scaleZ, alpha, fill, active };
inline constexpr size_t animatedCount = static_cast<size_t>(Animated::active) + 1;

/// Reads and writes one such number, for as long as its object lives.
class AnimatedValue {
public:
    /// Throws when the object has nothing with that property.
    AnimatedValue(GameObject& object, Animated property);

    bool Is(const GameObject& other, Animated otherProperty) const;
    bool IsAlive() const { return object && (!field || fieldOwner); }
    Animated Property() const { return property; }

    float Read() const;
    void Write(float value) const;
    /// Angles go the short way.
    float Blend(float from, float to, float weight) const;

private:
    bool IsAmong(Animated first, Animated last) const { return property >= first && property <= last; }
    int AxisFrom(Animated first) const { return static_cast<int>(property) - static_cast<int>(first); }

    Handle<GameObject> object;
    Animated property;
    /// Set for the x and y of a rectangle.
    RectTransform* rect = nullptr;
    /// Set for an alpha or a fill.
    float* field = nullptr;
    Handle<Object> fieldOwner;
};

}  // namespace engine
