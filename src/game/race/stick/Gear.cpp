/*
 * Turns a press on a gate button into a gear click event, which GearStick answers by moving the
 * knob. Each button follows the start and end events of a drag to know whether presses count.
 */
#include "game/race/stick/Gear.h"

#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/stick/GearParent.h"
#include "game/race/stick/GearStick.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {

CONTENT_TYPE(Gear);

void Gear::Describe(Fields& fields) {
    PathDefinerBase::Describe(fields);
    fields("gearID", gearID);
    fields.Action("OnClick", this, &Gear::OnClick);
}

void Gear::Awake() {
    _gearParent = GetComponentInParent<GearParent>();
    if (_gearParent) stick = _gearParent->GetComponentInChildren<GearStick>();
    _button = GetComponent<Button>();
}

void Gear::OnEnable() {
    Listen(EventManager::OnDragStarted, [this] { dragStarted = true; });
    Listen(EventManager::OnDragLevelEnd, [this] { dragStarted = false; });
}

void Gear::OnClick() {
    // The car stays empty until GearParent::GearHandler() hands one over, and the stick is empty
    // without a GearParent above, so both are tested before they are used.
    if (!currentPlayer || !stick || stick->isWorking || !currentPlayer->GetShiftUpAvailable() || !dragStarted) return;
    EventManager::instance->GearClick(this);
    EventManager::instance->TutorialCompleted();
}

void Gear::ButtonHandler(bool status) {
    if (!status || DragNewTutorialManager::GetTutorialStatus()) _button->interactable = status;
}

}  // namespace tarnline
