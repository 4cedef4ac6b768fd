/*
 * Works out rival counts, car figures, progress and random picks from the arguments alone, without
 * any state of its own.
 */
#include "game/highway/flow/RaceRules.h"

#include "game/core/util/GameUtil.h"
#include "game/highway/RaceProperties.h"

namespace tarnline::highway {
namespace {

constexpr int levelsPerDuel = 5;
constexpr float baseHandling = 10;

}  // namespace

int AiCountForLevel(int level) {
    // Tested before the even and odd rule: level 4 gives 5 % 5 = 0 and one rival, where being even
    // would give three.
    if ((level + 1) % levelsPerDuel == 0) return 1;
    return level % 2 == 0 ? 3 : 2;
}

CarData EvaluatePower(const RaceProperties& properties, int powerLevel) {
    const float share = GameUtil::Normalize(static_cast<float>(powerLevel), 0, properties.MaxPowerLevel, 0, 1);
    const float value = properties.upgradeCurve.Evaluate(share);
    return {GameUtil::Normalize(value, 0, 1, properties.Speed, properties.MaxSpeed),
            GameUtil::Normalize(value, 0, 1, properties.Acc, properties.MaxAcc), baseHandling};
}

float RaceProgress(float z, float endZ) {
    return std::clamp(z / endZ, 0.0f, 1.0f);
}

std::vector<int> DrawDistinctIds(int wanted, int available, const std::function<int()>& draw) {
    std::vector<int> ids;
    // Three wanted of two available gives two, and none available gives an empty list. The loop
    // ends only if `draw` can reach that many different ids.
    const int count = std::clamp(wanted, 0, std::max(available, 0));
    while (std::ssize(ids) < count) {
        const int id = draw();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace tarnline::highway
