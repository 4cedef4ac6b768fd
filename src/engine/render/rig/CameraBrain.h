#pragma once

#include "engine/render/rig/VirtualCamera.h"

namespace engine {

class Camera;

/// Gives the camera of its object the shot of the leading virtual camera, and blends when the lead changes.
/// While no virtual camera is enabled, the camera is left alone.
class CameraBrain : public Component {
public:
    void Describe(Fields& fields) override;

    /// As of the last finished frame.
    Handle<VirtualCamera> Leader() const { return leader; }
    bool IsBlending() const { return blendElapsed < blendDuration; }

    /// In scaled seconds, eased at both ends. The first leader is always cut to.
    float blendSeconds = 1;

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    void Film(const std::vector<VirtualCamera*>& candidates, float deltaTime);
    void HandOver(VirtualCamera& next);

    Handle<Camera> camera;
    Handle<VirtualCamera> leader;
    /// The last one filmed, before any shake.
    std::optional<Shot> shot;
    /// A blend starts from this camera as it moves, or without one from a still.
    Handle<VirtualCamera> outgoing;
    Shot outgoingShot;
    float blendElapsed = 0;
    float blendDuration = 0;
};

}  // namespace engine
