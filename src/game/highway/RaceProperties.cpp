/*
 * Ties the highway tuning to its named data fields and then checks the values that a race cannot
 * do without. The single numbers are tested directly, while the curves are sampled, because a
 * curve has no one value to compare. The checks come after the fields are bound, so they judge the
 * values as the asset gives them.
 */
#include "game/highway/RaceProperties.h"

#include <array>

namespace tarnline::highway {
namespace {

/// At the bottom of the band, a car must still outrun the traffic or it never overtakes.
constexpr float slowestTopSpeed = 100;

// Tests 21 evenly spaced points from 0 to 1, both ends included, so the step is 0.05. The limits
// themselves pass: with a range of 0 to 1, a value of exactly 1 is accepted.
bool StaysWithin(const Curve& curve, float low, float high) {
    constexpr int samples = 20;
    for (int i = 0; i <= samples; ++i) {
        const float value = curve.Evaluate(static_cast<float>(i) / samples);
        if (value < low || value > high) return false;
    }
    return true;
}

}  // namespace

CONTENT_TYPE(RaceProperties);

void RaceProperties::Describe(Fields& fields) {
    fields("speedConstant", speedConstant)("minimumSpeed", minimumSpeed)("carRoadHeight", carRoadHeight);
    fields("carWidth", carWidth)("carLength", carLength);
    fields("aiBrainPrefab", aiBrainPrefab)("carTemplateObject", carTemplateObject);
    fields("graphicTemplateOffset", graphicTemplateOffset)("graphicTemplateAIOffset", graphicTemplateAIOffset);
    fields("graphicTemplateTrafficOffset", graphicTemplateTrafficOffset);
    fields("raceLength", raceLength)("aiCount", aiCount);
    fields("nitroFlame", nitroFlame)("exhaustFlame", exhaustFlame);
    fields("nitroTrail", nitroTrail)("exhaustSmoke", exhaustSmoke);
    fields("nosOvertakeDistance", nosOvertakeDistance)("nosTime", nosTime)("trafficCarsLayer", trafficCarsLayer);
    fields("comboTime", comboTime)("maxCombo", maxCombo)("comboConstant", comboConstant);
    fields("nosOvertakePercentage", nosOvertakePercentage)("overtakeMoneyPercentage", overtakeMoneyPercentage);
    fields("upgradeCurve", upgradeCurve)("Speed", Speed)("MaxSpeed", MaxSpeed)("Acc", Acc)("MaxAcc", MaxAcc);
    fields("MaxPowerLevel", MaxPowerLevel)("SpeedInc", SpeedInc)("AccInc", AccInc);
    fields("impossibleAICurve", impossibleAICurve)("challengingAICurve", challengingAICurve);
    fields("easyAICurve", easyAICurve)("playerCurve", playerCurve)("addSpeed", addSpeed);

    // Each of these divides, or lasts, and at 0 the race stands still or never ends.
    fields.Check(speedConstant > 0, "speedConstant must be above 0");
    fields.Check(Acc > 0, "Acc must be above 0");
    fields.Check(comboTime > 0, "comboTime must be above 0");
    fields.Check(nosTime > 0, "nosTime must be above 0");
    fields.Check(MaxPowerLevel > 0, "MaxPowerLevel must be above 0");
    fields.Check(raceLength > 0, "raceLength must be above 0");
    // This is the bottom of the band for a car with no upgrades. A Speed of 150 with an addSpeed
    // of 40 leaves 110 and passes, but 140 with 40 leaves exactly 100 and fails.
    fields.Check(Speed - addSpeed > slowestTopSpeed,
                 "Speed less addSpeed must be above 100, or a slow car never overtakes");
    // A share outside this range would put an upgraded car below Speed or above MaxSpeed.
    fields.Check(StaysWithin(upgradeCurve, 0, 1), "upgradeCurve must stay within 0 to 1");
    // The array holds pointers, so no curve is copied. All four share one message, which does not
    // tell which curve failed.
    for (const Curve* curve : std::array{&impossibleAICurve, &challengingAICurve, &easyAICurve, &playerCurve}) {
        fields.Check(StaysWithin(*curve, -1, 1), "the speed curves must stay within -1 to 1");
    }
}

}  // namespace tarnline::highway
