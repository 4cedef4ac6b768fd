/*
 * Shows or hides one screen through its canvas group: each change of screen selects it if the new
 * type is its own and deselects it otherwise.
 */
#include "game/screens/framework/UIScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/ExtensionMethods.h"

namespace tarnline {

CONTENT_TYPE(UIScreen);

void UIScreen::Describe(Fields& fields) {
    fields("screenType", screenType)("speed", speed);
}

void UIScreen::Awake() {
    canvasGroup = ExtensionMethods::AddComponentIfMissing<CanvasGroup>(gameObject);
}

void UIScreen::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, &UIScreen::OnChangeScreen);
}

void UIScreen::Select(bool selected) {
    isSelected = selected;
    ToggleScreen();
}

void UIScreen::ToggleScreen() {
    // Until Awake has found the group, a call only records the flag.
    if (canvasGroup) canvasGroup->SetShown(isSelected);
}

}  // namespace tarnline
