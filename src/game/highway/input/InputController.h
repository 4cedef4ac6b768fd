#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// What a car's driver asks for this frame.
struct PlayerInput {
    /// The x to steer to.
    float carPos = 0;
    /// Pixels dragged sideways since the press; 0 while no drag runs.
    float slideMagnitude = 0;
    bool nos = false;
    /// A finger is down.
    bool tap = false;
};

/// The pixel offsets from the press that reach the road's left and right edges, for a car at normalised x `v`: an
/// offset of 0 keeps the car where it is, and `2 * sensitivity` crosses the whole road.
struct DragBounds {
    float minS = 0;
    float maxS = 0;
};
DragBounds DragBoundsAround(float v, float sensitivity);

/// Waits for a second tap within the window of the first.
struct DoubleTap {
    bool one_click = false;
    double timer_for_double_click = 0;

    /// True when this press is the second of a double tap.
    bool Press(double now, double window);
};

/// Steers a car over the road by a target x, free across its width.
class InputController : public Component {
public:
    void Describe(Fields& fields) override;

    virtual PlayerInput GetInput() = 0;
    /// Keeps a finger that stays down steering from where the car now is.
    virtual void RealignInputBoundary() = 0;

    /// The target becomes the car's own x.
    void UpdateNormalizedInput();
    /// The steering gap: the car's normalised x less the target's.
    float GetNormalizedEulerAngle() const;
    float GetBackupEulerAngle() const;
    float GetNormalizedCarLocation(float carX) const;
    /// Back to the road's middle.
    void ResetNormInput();
    void SetFirstPos(Vec2 firstPos);

    void UseNOS() { nos = false; }
    void ResetNOS() { nos = false; }
    void ForceNos() { nos = true; }
    void SetInputActivity(bool active) { inputsActive = active; }

    float NormalizedInput() const { return normalizedInput; }

    /// Pixels of drag across half the road.
    float sensitivity = 500;
    Vec2 firstPosition{0};
    Vec2 dragPosition{0};
    float xMoveMax = 4.8f;
    float xMoveMin = -4.8f;
    float minS = 0;
    float maxS = 0;
    bool nos = false;
    bool tap = false;
    bool inputsActive = true;

protected:
    void Awake() override;
    float CarNormalizedX() const;
    void RecomputeBounds();

    float normalizedInput = 0;
    float backupNormInput = 0;
    Tween normTween;
};

/// The player's touch: a drag anywhere low on the screen steers, and a double tap asks for nitro.
class PlayerInputController : public InputController {
public:
    void Describe(Fields& fields) override;

    PlayerInput GetInput() override;
    void RealignInputBoundary() override;

    /// A press this high or higher, in pixels from the bottom, starts no drag.
    static constexpr float dragCeiling = 2000;

    float doubleTapTime = 0.33f;

private:
    void Start() override;

    DoubleTap doubleTap;
    Vec2 nosFirstPosition{0};
    /// Whether the press that is down started low enough to steer.
    bool dragging = false;
    /// The frame whose press was last taken: read twice in one frame, a press would be a double tap on its own.
    int64_t pressFrame = -1;
    PlayerInput pInput;
};

}  // namespace tarnline::highway
