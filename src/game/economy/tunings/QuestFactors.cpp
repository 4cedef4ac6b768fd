/*
 * Adds a tuning's value to the matching total, then raises an event for the effects that other
 * code has to work out again.
 */
#include "game/economy/tunings/QuestFactors.h"

#include "game/core/events/EventManager.h"

namespace tarnline {

CONTENT_TYPE(QuestFactors);

void QuestFactors::UpdateQuestEffect(QuestEffectType type, float value) {
    // There is no default case, so an effect type without a case here would change nothing.
    switch (type) {
        case QuestEffectType::DriftSpeed: states.driftSpeed += value; break;
        case QuestEffectType::Acceleration: states.acceleration += value; break;
        case QuestEffectType::Income: states.income += value; break;
        case QuestEffectType::OfflineEarningFactor: states.offlineEarningFactor += value; break;
        case QuestEffectType::DriftTime:
            // The total changes before the event, so a listener that reads it back gets the new
            // value.
            states.driftTime += value;
            EventManager::instance->UpgradeCar(UpgradeTypes::Stamina);
            break;
        case QuestEffectType::DragSpeed:
            states.dragSpeed += value;
            EventManager::instance->CalculateRaceDiffuculty();
            break;
        case QuestEffectType::Power:
            states.power += value;
            EventManager::instance->CalculateRaceDiffuculty();
            break;
        case QuestEffectType::RegenerationRatio:
            states.regenerationRatio += value;
            // Sends the whole total and not the step: 0.5 raised by 0.25 sends 0.75.
            EventManager::instance->QuestFactorsUpdated(states.regenerationRatio);
            break;
    }
}

}  // namespace tarnline
