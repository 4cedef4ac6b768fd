/*
 * Registers the garage's single anchor, and keeps the level number in the preferences, where
 * static methods reach it without an instance.
 */
#include "game/core/boot/DriftLevelManager.h"

#include "engine/storage/Prefs.h"

namespace tarnline {
namespace {

constexpr std::string_view levelKey = "DriftLevelID";

}  // namespace

CONTENT_TYPE(DriftLevelManager);

void DriftLevelManager::Describe(Fields& fields) {
    fields("playerDriftParent", playerDriftParent)("playerOffset", playerOffset);
}

void DriftLevelManager::Awake() {
    if (Instance) return Destroy(gameObject);
    Instance = this;
}

int DriftLevelManager::LevelID() {
    // Reads as 0 until a level has been stored.
    return Prefs::GetInt(levelKey, 0);
}

void DriftLevelManager::SetLevelID(int level) {
    Prefs::SetInt(levelKey, level);
}

}  // namespace tarnline
