/*
 * Holds the interface switches set in the scene behind a static handle, and supplies the money
 * icon, which is read afresh from the general settings at each call.
 */
#include "game/screens/framework/UIManager.h"

#include "engine/ui/Image.h"
#include "game/core/util/CollectableObject.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {

CONTENT_TYPE(UIManager);

void UIManager::Describe(Fields& fields) {
    fields("collectableObject", collectableObject)("useDynamicSprite", useDynamicSprite);
    fields("topPanelAnimation", topPanelAnimation)("skipLoadingScreenTestMode", skipLoadingScreenTestMode);
    fields("useCreativeHand", useCreativeHand);
}

void UIManager::Awake() {
    // A handle that is already set stays, so a later manager does not replace the first.
    if (!instance) instance = this;
}

Handle<Sprite> UIManager::GetSprite() {
    return GeneralSettings::Instance()->currentMoneyIcon;
}

void UIManager::SetSprite(Handle<Image> imageComponent) const {
    if (useDynamicSprite) imageComponent->sprite = GetSprite();
}

}  // namespace tarnline
