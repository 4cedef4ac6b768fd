#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace tarnline::highway {

/// The canned moves of a highway car's body.
enum class CarAnimationType {
    ATTACKER_BACK,
    ATTACKER_BACK_L,
    ATTACKER_BACK_R,
    DEFENDER_LEFT,
    DEFENDER_RIGHT,
    DEFENDER_BACK,
    BOOST,
    ACCIDENT,
    CRASH1,
    CRASH2,
    CRASH3,
    SIDEHITLEFT,
    SIDEHITRIGHT,
    REARHIT,
    FRONTHIT,
    END,
    IDLE,
};

struct AnimationMap {
    void Describe(Fields& fields);

    CarAnimationType animationType = CarAnimationType::IDLE;
    /// The animator state that plays it.
    std::string animationStateName;
};

/// Which animator state plays each of the car's moves.
class AnimationProperties : public UniqueAsset<AnimationProperties> {
public:
    static constexpr std::string_view resourcePath = "Properties/AnimationProperties";
    void Describe(Fields& fields) override;

    /// Of the first entry for the type; empty when there is none.
    const std::string& GetStateName(CarAnimationType animType) const;

    std::vector<AnimationMap> CarAnimations;
};

}  // namespace tarnline::highway
