/*
 * Finds the animator state name for a car move by searching a list of pairs from the front.
 */
#include "game/highway/contact/AnimationProperties.h"

namespace tarnline::highway {

CONTENT_TYPE(AnimationProperties);

void AnimationMap::Describe(Fields& fields) {
    fields("animationType", animationType)("animationStateName", animationStateName);
}

void AnimationProperties::Describe(Fields& fields) {
    fields("CarAnimations", CarAnimations);
}

const std::string& AnimationProperties::GetStateName(CarAnimationType animType) const {
    // Static, so that the reference returned for a type without an entry stays valid after the
    // call.
    static const std::string none;
    for (const AnimationMap& map : CarAnimations) {
        if (map.animationType == animType) return map.animationStateName;
    }
    return none;
}

}  // namespace tarnline::highway
