/*
 * Gathers the purchases that shape the drift into one value, and lets other code end a hold.
 * Current reads the upgrades and the league's tunings anew on each call, so a caller that keeps
 * the result misses later purchases.
 */
#include "game/garage/drift/DriftRules.h"

#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"

namespace tarnline {

DriftBonuses DriftBonuses::Current() {
    const UpgradeState& upgrades = UpgradeSettings::GetData();
    const StaminaUpgrade& stamina = upgrades.staminaUpgrade;
    const auto tunings = LeagueManager::instance->currentLeague->QuestSettings();
    const QuestFactorStates tuned = tunings ? tunings->factors->GetStates() : QuestFactorStates();
    // An effectRatio of 0.5 at stamina level 4 gives 0.5 * 4 = 2 for staminaSeconds.
    return {.powerLevel = upgrades.powerUpgrade.level,
            .staminaLevel = stamina.level,
            .staminaSeconds = stamina.effectRatio * static_cast<float>(stamina.level),
            .tunedSpeed = tuned.driftSpeed,
            .tunedSeconds = tuned.driftTime,
            .tunedRegeneration = tuned.regenerationRatio};
}

void ForceRelease() {
    PubSub::Publish(InputEventArgs::ForcedRelease());
}

}  // namespace tarnline
