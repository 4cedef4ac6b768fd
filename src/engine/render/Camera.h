#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera puts behind the things that it sees.
enum class ClearMode {
    /// The sky of the `RenderSettings`, or the background colour when there is none.
    Sky,
    Color,
    /// It draws over the earlier cameras' picture.
    DepthOnly,
    /// It draws into the earlier cameras' picture, hidden by what is nearer there.
    Nothing,
};

/// Shows the world on the whole screen, looking along its object's z. Points of the screen are pixels from the bottom
/// left; points of the viewport run from 0 to 1. The z of either is the distance ahead of the camera.
class Camera : public Component {
public:
    /// The first enabled camera whose object has the tag "MainCamera".
    static Handle<Camera> Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// `aspect` is the picture's width over its height.
    View ViewFor(float aspect) const;

    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic picture.
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 1000;
    LayerMask cullingMask;
    ClearMode clear = ClearMode::Sky;
    Color background = Color::black;
    /// A camera of greater depth draws later.
    float depth = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the size of what is seen at that distance.
    Vec2 HalfExtent(float distance, float aspect) const;
};

}  // namespace engine
