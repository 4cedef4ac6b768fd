/*
 * Angle, rotation and box helpers, written so that degenerate input such as a zero vector or an
 * empty box gives a defined result. Angles come in and go out as degrees and turn into radians
 * only inside. ToEuler undoes the turn order of FromEuler, so the two must change together.
 */
#include "engine/math/Math.h"

namespace engine {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to the length itself.
    return wrapped >= 0 && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over half a turn and becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const float distance = glm::distance(current, target);
    // The test for 0 matters when `maxDelta` is negative: the second test then fails, and the step
    // below would divide by zero.
    if (distance == 0 || distance <= maxDelta) return target;
    return current + (target - current) / distance * maxDelta;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Using both sine and cosine keeps small and nearly opposite angles precise, where an arc
    // cosine would lose digits. Two zeros give atan2(0, 0), which is 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    // A product of quaternions applies its rightmost factor first, hence z, then x, then y.
    return glm::angleAxis(angle.y, worldUp) * glm::angleAxis(angle.x, worldRight) *
           glm::angleAxis(angle.z, worldForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of the forward axis on the ground plane, which is the cosine of x. Near 0 it
    // leaves y and z without a direction of their own.
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 angle(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-5) {
        angle.y = std::atan2(axes[2].x, axes[2].z);
        angle.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about one axis. It all goes to y.
        angle.y = std::atan2(-axes[0].z, axes[0].x);
    }

    // Rounding must not make a level object read 359.99997.
    const auto wrap = [](double radians) {
        const auto degrees = static_cast<float>(glm::degrees(radians));
        return std::abs(degrees) < 1e-4f ? 0.0f : Repeat(degrees, 360);
    };
    return {wrap(angle.x), wrap(angle.y), wrap(angle.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to `forward`. World right serves unless `forward` leans
    // towards it; then world up cannot be parallel.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.5f ? Normalized(worldRight - z * z.x) : Normalized(glm::cross(worldUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute axes give the furthest reach of any corner without visiting all eight. The
    // translation is already in `center`.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
