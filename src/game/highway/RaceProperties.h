#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// The highway mode's tuning. Its exhaust templates serve the cars of every mode.
class RaceProperties : public UniqueAsset<RaceProperties> {
public:
    static constexpr std::string_view resourcePath = "Properties/RaceProperties";
    void Describe(Fields& fields) override;

    Handle<GameObject> nitroFlame;
    Handle<GameObject> exhaustFlame;
    Handle<GameObject> nitroTrail;
    Handle<GameObject> exhaustSmoke;
};

}  // namespace tarnline::highway
