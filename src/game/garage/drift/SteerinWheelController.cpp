/*
 * Turns pointer drags on a UI element into a wheel angle, and tells the event manager of each
 * press, drag and release. Update moves the picture with that angle while a pointer is held and
 * springs it upright otherwise. A release can also come from outside, as when stamina runs out:
 * SteerAdapter then lets go and starts a short lock, after which the next drag takes hold again.
 * The picture itself follows the league, or the formula car while that is active.
 */
#include "game/garage/drift/SteerinWheelController.h"

#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {
namespace {

/// Nearer to the centre than this, the pointer's angle jumps about.
constexpr float deadZonePixels = 20;
constexpr float springBackSeconds = 1;

}  // namespace

CONTENT_TYPE(SteerinWheelController);

void SteerinWheelController::Describe(Fields& fields) {
    fields("UI_Element", UI_Element)("steerImage", steerImage)("steerVisuals", steerVisuals)("f1Visual", f1Visual);
    fields("maximumSteeringAngle", maximumSteeringAngle)("wheelReleasedSpeed", wheelReleasedSpeed);
    fields("holdMultiplier", holdMultiplier);
    // Start reads UI_Element and the sprite changes write to steerImage, both without a test for
    // empty.
    fields.Check(UI_Element && steerImage, "needs a UI_Element and a steerImage");
}

void SteerinWheelController::Awake() {
    if (!Instance) Instance = this;
    gameObject->SetActive(false);
}

void SteerinWheelController::OnEnable() {
    Listen(EventManager::OnLeagueLoaded, &SteerinWheelController::UpdateLeagueSteer);
    Listen(EventManager::OnSteerMovement, &SteerinWheelController::SteerAdapter);
    Listen(EventManager::OnF1Activated, &SteerinWheelController::ChangeSteerToF1);
}

void SteerinWheelController::Start() {
    rectT = UI_Element->GetComponent<RectTransform>();
    const auto trigger = ExtensionMethods::AddComponentIfMissing<EventTrigger>(Handle(UI_Element->gameObject));
    trigger->onDown.Add(this, &SteerinWheelController::PressEvent);
    trigger->onDrag.Add(this, &SteerinWheelController::DragEvent);
    trigger->onUp.Add(this, &SteerinWheelController::ReleaseEvent);
}

void SteerinWheelController::Update() {
    // The angle runs back at a steady rate and stops at zero: from 100 degrees at 200 a second it
    // takes half a second.
    if (!wheelBeingHeld) wheelAngle = engine::MoveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::Delta());

    steerTween.Kill();
    // This asks for any held pointer, not wheelBeingHeld. After a forced release with the finger
    // still down, the picture follows wheelAngle back to zero instead of springing.
    if (Input::Pointer().held) {
        // Negated because a positive turn about z is anticlockwise, while wheelAngle counts
        // clockwise.
        rectT->SetLocalEulerAngles({0, 0, -holdMultiplier * wheelAngle});
    } else {
        steerTween = tween::LocalRotate(rectT, Vec3(0), springBackSeconds).SetEase(Ease::OutBack);
    }
}

float SteerinWheelController::PointerAngle(Vec2 pointer) const {
    return engine::AngleBetween(worldUp, Vec3(pointer - centerPoint, 0));
}

void SteerinWheelController::Grab() {
    wheelBeingHeld = true;
    staminaEnd = false;
    EventManager::instance->SteerMoved(pressed);
}

void SteerinWheelController::PressEvent(const PointerEvent& event) {
    centerPoint = Interface::ScreenRect(*rectT).Center();
    // Taken at the press so that the first drag measures from here and the wheel does not jump.
    wheelPrevAngle = PointerAngle(event.position);
    Grab();
}

void SteerinWheelController::DragEvent(const PointerEvent& event) {
    const float angle = PointerAngle(event.position);
    // The previous angle is replaced even inside the dead zone, or leaving it would add the whole
    // skipped turn at once.
    const float turn = angle - std::exchange(wheelPrevAngle, angle);
    // Clockwise is positive on both sides: going from 80 to 90 degrees on the right adds 10, and
    // so does going from 90 to 80 on the left.
    if (glm::distance(event.position, centerPoint) > deadZonePixels) {
        // The angle has no sign: it grows downwards on both sides.
        wheelAngle += event.position.x > centerPoint.x ? turn : -turn;
    }
    // Without the clamp, a drag past the limit would have to be unwound before the wheel moved
    // back.
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);

    if (staminaEnd && !delayActive) {
        steerTween.Kill();
        Grab();
    }
    EventManager::instance->SteerMoved(dragged);
}

void SteerinWheelController::ReleaseEvent(const PointerEvent& event) {
    // The last movement counts too, so listeners hear a drag before the release.
    DragEvent(event);
    wheelBeingHeld = false;
    EventManager::instance->SteerMoved(released);
}

void SteerinWheelController::SteerAdapter(int phase) {
    if (phase != released) return;
    staminaEnd = true;
    wheelBeingHeld = false;
    // A second release during the lock does not lengthen it. The lock holds back drags only: a new
    // press grabs at once.
    if (!delayActive) _delayRoutine = StartCoroutine(DelayRoutine());
}

Routine SteerinWheelController::DelayRoutine() {
    delayActive = true;
    engine::Wait delay = myDelay;
    co_await delay;
    delayActive = false;
}

// A scene without the league manager, or its league, keeps the picture that is there.
void SteerinWheelController::UpdateLeagueSteer() {
    if (!LeagueManager::instance || !LeagueManager::instance->currentLeague) return;
    const auto league = static_cast<size_t>(LeagueManager::instance->currentLeague->LeagueID);
    if (!f1Active && league < steerVisuals.size()) steerImage->sprite = steerVisuals[league];
}

void SteerinWheelController::ChangeSteerToF1(bool active) {
    f1Active = active;
    if (active) steerImage->sprite = f1Visual;
    // Does nothing while the formula car is active, and puts the league's picture back once it is
    // not, so f1Active has to be set first.
    UpdateLeagueSteer();
}

}  // namespace tarnline
