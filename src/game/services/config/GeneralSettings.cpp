/*
 * Answers the A/B questions from the groups in `QuarrowABModule`, and handles the update gift, the
 * money icon and the car colours. No answer is cached, so one asked for before the module is ready
 * may differ from a later one.
 */
#include "game/services/config/GeneralSettings.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/StoredInt.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/services/config/QuarrowABModule.h"

namespace tarnline {
namespace {

constexpr StoredInt appUpdated{"IsAppUpdated"};
constexpr int updateGiftNitro = 3;

}  // namespace

CONTENT_TYPE(GeneralSettings);

void GeneralSettings::Describe(Fields& fields) {
    fields("playerAutoGear", playerAutoGear)("testMode", testMode)("staminaReg", staminaReg);
    fields("carColors", carColors)("dragEnvironmentPaths", dragEnvironmentPaths);
    fields("currentMoneyIcon", currentMoneyIcon)("defaultMoneyIcon", defaultMoneyIcon);
    fields("isAppUpdated", isAppUpdated)("ZTIcon", ZTIcon)("loadFromAssetBundles", loadFromAssetBundles);
    fields("leagueItemPrefab", leagueItemPrefab);
}

// For a key that no test has, the module gives `DailyRew_Def`. A plain question is then false,
// while the negated `JessicaTutorialAB` is true.
bool GeneralSettings::IsIn(std::string_view test, ABGroups group) {
    return QuarrowABModule::Instance->GetValue(test) == group;
}

bool GeneralSettings::UpdateCheck() {
    return appUpdated.Get() == 1;
}

void GeneralSettings::CheckAppUpdate() {
    if (UpdateCheck()) return;
    if (LeagueManager::RankedLevelProgressCount() > 0) EventManager::instance->AddNos(updateGiftNitro);
    // Set without a gift too, so a player who has not raced yet does not get it later.
    appUpdated.Set(1);
}

void GeneralSettings::UpdateAllMoneyIcon(Handle<Sprite> icon) {
    currentMoneyIcon = icon;
    EventManager::instance->UpdateMoneySprite(icon);
}

Handle<Material> GeneralSettings::GetRandomMaterial(int& index) const {
    index = carColors.empty() ? -1 : Random::Range(0, static_cast<int>(carColors.size()));
    return GetTargetMaterial(index);
}

Handle<Material> GeneralSettings::GetTargetMaterial(int index) const {
    // With 3 colours, index 2 gives the last one, and 3 or -1 an empty handle.
    return index >= 0 && index < std::ssize(carColors) ? carColors[static_cast<size_t>(index)] : nullptr;
}

}  // namespace tarnline
