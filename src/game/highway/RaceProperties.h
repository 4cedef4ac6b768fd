#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// The highway mode's tuning. Its exhaust templates serve the cars of every mode. Speeds are in the mode's speed unit,
/// which `speedConstant` turns into world units a second.
class RaceProperties : public UniqueAsset<RaceProperties> {
public:
    static constexpr std::string_view resourcePath = "Properties/RaceProperties";
    void Describe(Fields& fields) override;

    float speedConstant = 1;
    /// The traffic's base speed.
    float minimumSpeed = 0;
    float carRoadHeight = 0;
    float carWidth = 0;
    float carLength = 0;
    Handle<GameObject> aiBrainPrefab;
    Handle<GameObject> carTemplateObject;
    /// Read by nothing.
    Vec3 graphicTemplateOffset{0};
    Vec3 graphicTemplateAIOffset{0};
    Vec3 graphicTemplateTrafficOffset{0};
    /// The finish line's z.
    float raceLength = 1000;
    /// The race's set-up replaces it by its level rule.
    int aiCount = 1;

    Handle<GameObject> nitroFlame;
    Handle<GameObject> exhaustFlame;
    Handle<GameObject> nitroTrail;
    Handle<GameObject> exhaustSmoke;

    /// The reach of the side rays that see an overtake.
    float nosOvertakeDistance = 0;
    /// Seconds that a full nitro gauge burns.
    float nosTime = 5;
    LayerMask trafficCarsLayer;
    float comboTime = 1;
    int maxCombo = 0;
    /// The money factor of one overtake.
    float comboConstant = 1;
    /// Nitro gained by an overtake, in percent of a full gauge.
    float nosOvertakePercentage = 0;
    /// An overtake's money, in percent of the level's race income.
    float overtakeMoneyPercentage = 0;

    /// From a power level's share of `MaxPowerLevel` to its share of the speed and acceleration ranges.
    Curve upgradeCurve;
    float Speed = 0;
    float MaxSpeed = 0;
    float Acc = 0;
    float MaxAcc = 0;
    float MaxPowerLevel = 1;
    /// Read by nothing.
    float SpeedInc = 0;
    float AccInc = 0;

    // Over race progress from 0 to 1, each gives -1 (the bottom of the `addSpeed` band) to 1 (the top speed).
    Curve impossibleAICurve;
    Curve challengingAICurve;
    Curve easyAICurve;
    Curve playerCurve;
    /// The width of the band under the top speed that the speed curves move in.
    float addSpeed = 0;
};

}  // namespace tarnline::highway
