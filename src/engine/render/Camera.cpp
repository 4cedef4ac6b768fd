/*
 * Converts points between world, viewport and screen, and builds the View that a picture is drawn
 * from. The conversions and the projection share HalfExtent, which says how much is visible at a
 * distance, so a converted point agrees with the picture when the aspect is the screen's. A camera
 * is listed in RenderScene while it is enabled, and Main searches that list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

float ScreenAspect() {
    const Vec2 size = Screen::Size();
    return size.x / size.y;
}

}  // namespace

CONTENT_TYPE(Camera);

Handle<Camera> Camera::Main() {
    // With several tagged cameras, the one enabled first wins.
    for (Camera* camera : Service<RenderScene>().cameras) {
        if (camera->gameObject->tag == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicSize", orthographicSize);
    fields("nearClip", nearClip)("farClip", farClip)("cullingMask", cullingMask);
    fields("clear", clear)("background", background)("depth", depth);
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must be between 0 and 180");
    fields.Check(orthographicSize > 0, "orthographicSize must be above 0");
    fields.Check(nearClip > 0 && farClip > nearClip, "nearClip must be above 0, and farClip beyond it");
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // Only x and y are scaled; z stays the distance in front of the camera.
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform->InverseTransformDirection(world - transform->Position());
    const Vec2 half = HalfExtent(local.z, ScreenAspect());
    // A point level with the eye has no place in the picture.
    const Vec2 offset = half.y == 0 ? Vec2(0) : Vec2(local) / half;
    // Offsets from -1 to 1 become 0 to 1, with the middle at 0.5. A negative z tells that the
    // point lies behind the camera.
    return {offset * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: 0.75 becomes an offset of half the half extent, at the distance
    // given in z.
    const Vec2 offset = (Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z, ScreenAspect());
    return transform->Position() + transform->TransformDirection({offset, viewport.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Starts on the near plane and aims at the same screen point on the far one, which suits both
    // projections: orthographic rays come out parallel.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

View Camera::ViewFor(float aspect) const {
    // Measured at nearClip, because that is where glm::frustum expects its edges.
    const Vec2 half = HalfExtent(nearClip, aspect);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // The object's scale has no part in this: a rig may scale its root to move the camera.
    const Vec3 position = transform->Position();
    // The inverse of the camera's placement: a point is first moved by -position, then turned
    // back.
    const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::inverse(transform->Rotation())), -position);
    return {position, transform->Right(), transform->Up(), transform->Forward(), projection * worldToEye};
}

void Camera::OnEnable() {
    Service<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera has to leave it before it is gone.
    std::erase(Service<RenderScene>().cameras, this);
}

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°) = 5.77; an aspect of
    // 0.5 makes half the width 2.89. Orthographic size ignores the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * aspect, height};
}

}  // namespace engine
