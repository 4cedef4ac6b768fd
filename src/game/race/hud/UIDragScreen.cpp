/*
 * Shows the screen's dynamic areas on the drag setup event, and initialises them again at the
 * start and on every screen change.
 */
#include "game/race/hud/UIDragScreen.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIDynamicArea.h"

namespace tarnline {

CONTENT_TYPE(UIDragScreen);

void UIDragScreen::Awake() {
    if (!instance) instance = this;
}

void UIDragScreen::OnEnable() {
    Listen(EventManager::OnDragSetup, &UIDragScreen::ShowUIs);
    Listen(UIEventManager::OnChangeScreen, &UIDragScreen::ResetAreas);
}

void UIDragScreen::Start() {
    dynamicAreas = GetComponentsInChildren<UIDynamicArea>();
    ResetAreas();
}

void UIDragScreen::ShowUIs() {
    for (const auto& area : dynamicAreas) area->Show();
}

// An event that comes before Start has gathered the areas finds an empty list and does nothing.
void UIDragScreen::ResetAreas() {
    for (const auto& area : dynamicAreas) {
        if (area) area->Initialize();
    }
}

}  // namespace tarnline
