#pragma once

#include "game/Prelude.h"

namespace engine {
class VirtualCamera;
}

namespace tarnline {

class DragCarController;

/// Keeps its place beside the physical drag car, or hands the car to a virtual camera at the launch and leaves the
/// filming to that.
class CameraFollower : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    Handle<DragCarController> target;
    /// Its own position less the car's, when it starts.
    Vec3 offset;
    Handle<engine::VirtualCamera> virtualCam;
};

}  // namespace tarnline
