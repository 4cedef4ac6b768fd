/*
 * Reads the pointer each frame and publishes what it does as InputEventArgs on PubSub. A press
 * sends BEGAN and a release ENDED; in between, the mode decides whether relative swipes or the
 * joystick's direction are sent. The mode arrives through OnGameModeChanged, which also shows or
 * hides the joystick.
 */
#include "game/template/input/UserInputController.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/util/GameUtil.h"
#include "game/template/input/FloatingJoystick.h"

namespace tarnline::runner {
namespace {

// Sideways movement of no more than this in a frame counts as holding still.
constexpr float stillPixels = 0.00001f;
/// A swipe is measured in thousandths of the screen's width.
constexpr float swipeUnitsPerScreen = 1000;

}  // namespace

CONTENT_TYPE(UserInputController);

void UserInputController::Describe(Fields& fields) {
    fields("interactionType", interactionType)("senstivity", senstivity);
    fields("maxDistance", maxDistance)("minDistance", minDistance);
}

// On waking, not at the start: the mode manager announces the mode from its own start, which may come first.
void UserInputController::Awake() {
    // Inactive objects are searched too, since the joystick may be switched off until the walking
    // mode turns it on.
    joystick = FindObjectOfType<FloatingJoystick>(Search::IncludeInactive);
    if (joystick) canvasGroupJoy = joystick->GetComponentInParent<CanvasGroup>();
    if (canvasGroupJoy) canvasGroupJoy->SetShown(false);
}

void UserInputController::Start() {
    lastClampedVal = 0;
    // Worked out once, so a later change to either limit does not reach the absolute drag.
    dist = maxDistance - minDistance;
}

void UserInputController::OnEnable() {
    Listen(EventManager::OnGameModeChanged, &UserInputController::OnGameModeChanged);
}

void UserInputController::OnGameModeChanged(GameMode mode) {
    gameMode = mode;
    if (joystick && mode == GameMode::IDLE) joystick->gameObject->SetActive(true);
    if (canvasGroupJoy) canvasGroupJoy->SetShown(mode == GameMode::IDLE);
}

void UserInputController::Update() {
    const auto& pointer = Input::Pointer();
    if (pointer.pressed) {
        phase = InputPhase::BEGAN;
        // Without this, the first swipe of a new press would be measured from where the previous
        // one ended.
        firstPos = pointer.position;
        drag = true;
        PubSub::Publish(InputEventArgs(InputPhase::BEGAN, 0.0f));
    } else if (pointer.released) {
        phase = InputPhase::ENDED;
        lastClampedVal = clampedVal;
        drag = false;
        PubSub::Publish(InputEventArgs(InputPhase::ENDED, clampedVal));
    }

    // The press frame passes this test and the release frame does not, so BEGAN may be followed by
    // another message in the same frame, but ENDED is the last of its press.
    if (!drag) return;
    if (gameMode == GameMode::RUNNER) return DragRelative();
    if (joystick && joystick->gameObject->IsActiveSelf()) {
        phase = InputPhase::MOVED;
        PubSub::Publish(InputEventArgs(phase, joystick->Direction()));
    }
}

void UserInputController::DragRelative() {
    const Vec2 position = Input::Pointer().position;
    // Swaps in the new position while reading the old, so each call measures just the movement
    // since the call before. Only x counts here, whatever `interactionType` says.
    const float dx = position.x - std::exchange(firstPos, position).x;
    if (std::abs(dx) <= stillPixels) {
        phase = InputPhase::STATIONARY;
        return PubSub::Publish(InputEventArgs(phase, 0.0f));
    }

    phase = InputPhase::MOVED;
    // Dividing by the width makes a swipe count alike on all screens: 54 pixels of 1080 are 0.05
    // of the width, so 50 units.
    const float travel = dx / static_cast<float>(Screen::Width()) * swipeUnitsPerScreen;
    PubSub::Publish(InputEventArgs(phase, senstivity * Time::Delta() * travel));
}

void UserInputController::Drag() {
    const Vec2 position = Input::Pointer().position;
    const float low = GetAxis(firstPos.x, firstPos.y) - dist * lastClampedVal;
    clampedVal = GameUtil::Normalize(GetAxis(position.x, position.y), low, low + dist, -1, 1);
    phase = InputPhase::MOVED;
    PubSub::Publish(InputEventArgs(phase, clampedVal));
}

float UserInputController::GetAxis(float x, float y) const {
    // The entries stand in the order of UserInteractionType, which is used as the index, so the
    // two must change together. Slide_RIGHTLEFT, for one, has index 2 and takes x.
    const float byType[] = {y, -x, x, -y};
    return byType[static_cast<int>(interactionType)];
}

}  // namespace tarnline::runner
