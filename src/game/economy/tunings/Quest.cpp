/*
 * Names the tuning fields that content can set, and refuses a stored record whose factors are not
 * finite.
 */
#include "game/economy/tunings/Quest.h"

#include "engine/render/Sprite.h"

namespace tarnline {

void Quest::Describe(Fields& fields) {
    // inProgress is left out, since it marks a live copy as handed out and is not content.
    fields("questID", questID)("header", header)("description", description)("questCost", questCost)("image", image);
    fields("isQuestCompleted", isQuestCompleted)("effectType", effectType)("effectValue", effectValue);
    fields("toggle", toggle)("toggleOnID", toggleOnID)("toggleOffID", toggleOffID);
    fields("rewarded", rewarded)("activeTurboSound", activeTurboSound)("rw_quest_id", rw_quest_id);
    fields("connectedQuestID", connectedQuestID)("connectedQuestDescription", connectedQuestDescription);
}

void AllQuestState::Validate() const {
    // One sum tests all eight factors: a NaN or an infinity in one term carries through, and
    // opposite infinities give NaN.
    const float sum = states.driftTime + states.driftSpeed + states.acceleration + states.income + states.dragSpeed +
                      states.power + states.offlineEarningFactor + states.regenerationRatio;
    if (!std::isfinite(sum)) throw std::runtime_error("a factor is no number");
}

}  // namespace tarnline
