/*
 * Takes over the main camera's x and z at each LateUpdate, keeps the object's own height, and
 * stays put without such a camera.
 */
#include "engine/render/Backdrop.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

CONTENT_TYPE(Backdrop);

void Backdrop::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->transform->Position();
    transform->SetPosition({eye.x, transform->Position().y, eye.z});
}

}  // namespace engine
