/*
 * Turns places in the interface or the world into positions local to a layer.
 */
#include "game/economy/flights/FlightPoints.h"

#include "engine/render/Camera.h"

namespace tarnline {

Vec2 PointOver(const Transform& layer, const Transform& mark) {
    return layer.InverseTransformPoint(mark.Position());
}

Vec2 PointOverWorld(const Transform& layer, Vec3 world) {
    // The screen point's depth is replaced by 0, leaving only its place on the screen.
    return layer.InverseTransformPoint(Vec3(Vec2(Camera::Main()->WorldToScreenPoint(world)), 0));
}

// A distance of 20 at 90 degrees gives about (0, 20).
Vec2 PolarOffset(int distance, int degrees) {
    const float angle = glm::radians(static_cast<float>(degrees));
    return Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(distance);
}

}  // namespace tarnline
