#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "game/highway/RaceTypes.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline::highway {

class RaceProperties;

/// Rivals of a race level: one every fifth level, else three on even levels and two on odd ones.
int AiCountForLevel(int level);

/// Top speed and acceleration of a power level, along the upgrade curve; handling 10.
CarData EvaluatePower(const RaceProperties& properties, int powerLevel);

/// How far along a car at `z` is, from 0 at the start to 1 at `endZ`.
float RaceProgress(float z, float endZ);

/// Up to `wanted` distinct ids below `available`, each by `draw`, which gives any id below `available`. A funnel with
/// fewer cars than asked for gives them all rather than drawing for ever.
std::vector<int> DrawDistinctIds(int wanted, int available, const std::function<int()>& draw);

/// Front first. Cars side by side keep their order, so places do not flicker.
template <class T, class Z>
void RankByZ(std::vector<T>& cars, Z zOf) {
    std::stable_sort(cars.begin(), cars.end(), [&](const T& a, const T& b) { return zOf(a) > zOf(b); });
}

}  // namespace tarnline::highway
