#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A steering wheel that the player turns by dragging round its centre. It hides itself as it wakes.
class SteerinWheelController : public Component {
public:
    /// The payloads of `EventManager::OnSteerMovement`.
    enum Phase { pressed, dragged, released };

    static inline Handle<SteerinWheelController> Instance;

    void Describe(Fields& fields) override;

    /// In degrees, clockwise.
    float Angle() const { return wheelAngle; }

private:
    void Awake() override;
    void OnEnable() override;
    /// A lock cut short by hiding the wheel would otherwise never end.
    void OnDisable() override { delayActive = false; }
    void Start() override;
    void Update() override;

    float PointerAngle(Vec2 pointer) const;
    void Grab();
    void PressEvent(const PointerEvent& event);
    void DragEvent(const PointerEvent& event);
    void ReleaseEvent(const PointerEvent& event);
    void SteerAdapter(int phase);
    Routine DelayRoutine();
    void UpdateLeagueSteer();
    void ChangeSteerToF1(bool active);

    Handle<Graphic> UI_Element;
    Handle<Image> steerImage;
    /// By league id. A league beyond them keeps the picture that is there.
    std::vector<Handle<Sprite>> steerVisuals;
    Handle<Sprite> f1Visual;
    float maximumSteeringAngle = 200;
    /// Degrees a second.
    float wheelReleasedSpeed = 200;
    float holdMultiplier = 1;

    Handle<RectTransform> rectT;
    Vec2 centerPoint;
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
    bool f1Active = false;
    /// The wheel has let go, though the finger may still be on it.
    bool staminaEnd = false;
    Tween steerTween;
    /// The lock after a release: while it is active, a drag does not grab the wheel again.
    RoutineHandle _delayRoutine;
    bool delayActive = false;
    engine::Wait myDelay = Seconds(0.5);
};

}  // namespace tarnline
