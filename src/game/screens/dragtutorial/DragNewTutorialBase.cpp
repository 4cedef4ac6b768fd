/*
 * Shows and hides a tutorial step together with its extra objects, and pauses the race meanwhile.
 * A click reaches the manager through Function, and the manager calls Deactivate in turn.
 */
#include "game/screens/dragtutorial/DragNewTutorialBase.h"

#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline {

CONTENT_TYPE(DragNewTutorialBase);

void DragNewTutorialBase::Describe(Fields& fields) {
    fields("stepObjects", stepObjects);
}

void DragNewTutorialBase::Start() {
    // Function is virtual, so a click runs the override of a derived step.
    GetComponent<Button>()->onClick.Add(this, &DragNewTutorialBase::Function);
}

void DragNewTutorialBase::Function() {
    DragNewTutorialManager::Instance->CompleteCurrentStep(*this);
}

void DragNewTutorialBase::Activate(bool status) {
    SetShown(true);
    if (status) EventManager::instance->PauseDrag(true);
}

void DragNewTutorialBase::Deactivate() {
    SetShown(false);
    EventManager::instance->PauseDrag(false);
}

void DragNewTutorialBase::SetShown(bool shown) {
    gameObject->SetActive(shown);
    for (const auto& object : stepObjects) object->SetActive(shown);
}

}  // namespace tarnline
