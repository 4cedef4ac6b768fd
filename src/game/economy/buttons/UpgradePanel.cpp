/*
 * Keeps the type from the latest upgrade click, Power until the first one, and passes its
 * configured group number on once, at its start.
 */
#include "game/economy/buttons/UpgradePanel.h"

#include "game/core/events/EventManager.h"

namespace tarnline {

CONTENT_TYPE(UpgradePanel);

void UpgradePanel::Describe(Fields& fields) {
    fields("abGroup", abGroup)("_driftType", _driftType);
}

void UpgradePanel::OnEnable() {
    Listen(EventManager::OnUpgradeButtonClicked, [this](UpgradeTypes type) { currentType = type; });
}

void UpgradePanel::Start() {
    EventManager::instance->InitUpgradePanelAB(abGroup);
}

}  // namespace tarnline
