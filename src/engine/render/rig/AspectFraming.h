#pragma once

#include <span>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class VirtualCamera;

/// The shot that suits one shape of screen.
struct Framing {
    /// The screen's width over its height.
    float aspect = 1;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Along the camera's own axes.
    Vec3 offset;

    void Describe(Fields& fields);
};

/// The framing for a screen of that aspect: between the two framings nearest it, or the first or the last beyond
/// them. `framings` are in ascending order of aspect, and there is at least one.
Framing FramingFor(std::span<const Framing> framings, float aspect);

/// Gives the virtual camera on its object the field of view and the offset that suit the screen's shape, so that the
/// same things stay in view on a tall phone and on a tablet. It follows the screen when its size changes.
class AspectFraming : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Framing> framings;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Fit();

    Handle<VirtualCamera> camera;
    /// Of the screen that the camera was last fitted to; 0 before the first.
    float fittedAspect = 0;
};

}  // namespace engine
