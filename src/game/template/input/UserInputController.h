#pragma once

#include "game/core/input/InputEventArgs.h"
#include "game/template/GameMode.h"

namespace tarnline::runner {

class FloatingJoystick;

enum class UserInteractionType { Slide_UPDOWN, Slide_LEFTRIGHT, Slide_RIGHTLEFT, Slide_DOWNUP };

/// Publishes swipes while running, and the joystick while walking. It shares the bus with the racing game's touches,
/// so keep it out of the racing game's scenes.
class UserInputController : public Component {
public:
    void Describe(Fields& fields) override;

    /// The absolute kind of drag: publishes the pointer's place in a window of pixels, from -1 to 1.
    void Drag();
    /// The coordinate that grows along `interactionType`.
    float GetAxis(float x, float y) const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGameModeChanged(GameMode mode);
    void DragRelative();

    UserInteractionType interactionType = UserInteractionType::Slide_RIGHTLEFT;
    /// Pixels: the window of the absolute drag, which is `dist` wide.
    float maxDistance = 100;
    float minDistance = -100;
    float dist = 200;
    float senstivity = 1;

    Handle<FloatingJoystick> joystick;
    Handle<CanvasGroup> canvasGroupJoy;
    GameMode gameMode = GameMode::RUNNER;
    bool drag = false;
    /// Of the last message.
    InputPhase phase = InputPhase::BEGAN;
    /// Where the pointer was in the frame before.
    Vec2 firstPos;
    float clampedVal = 0;
    float lastClampedVal = 0;
};

}  // namespace tarnline::runner
