/*
 * Draws numbers from a 64-bit counter that is scrambled on each call, and builds ranges and points
 * on top of it. The static functions of Random share one stream, so each call shifts what later
 * callers get.
 */
#include "engine/math/Random.h"

#include "engine/scene/Service.h"

namespace engine {
namespace {

// Draws points in the surrounding square or cube until one falls inside the ball, which keeps them
// evenly spread. The number of draws therefore varies from call to call.
template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = stream.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the span from the lowest to the highest int does not fit in an
    // int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

float Random::Value() {
    return Service<RandomStream>().Value();
}

float Random::Range(float min, float max) {
    return Service<RandomStream>().Range(min, max);
}

int Random::Range(int min, int max) {
    return Service<RandomStream>().Range(min, max);
}

Vec2 Random::InsideUnitCircle() {
    return Service<RandomStream>().InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere() {
    return Service<RandomStream>().InsideUnitSphere();
}

}  // namespace engine
