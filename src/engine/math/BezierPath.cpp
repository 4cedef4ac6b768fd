/*
 * Turns the curves into a list of points with their distances from the start, once, in the
 * constructor. At then brings a distance into range by the end rule, searches for the two
 * neighbouring samples and blends them.
 */
#include "engine/math/BezierPath.h"

namespace engine {
namespace {

constexpr int samplesPerCurve = 64;

}  // namespace

BezierPath::BezierPath(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    samples.front().point = points.front();
    // Neighbouring curves share an anchor: 4 points make one curve and 7 make two, while 6 still
    // make one.
    for (size_t first = 0; first + 3 < points.size(); first += 3) {
        for (int step = 1; step <= samplesPerCurve; ++step) {
            const float t = static_cast<float>(step) / samplesPerCurve;
            const auto between = [&](size_t i) { return Lerp(points[first + i], points[first + i + 1], t); };
            const Vec3 point = Lerp(Lerp(between(0), between(1), t), Lerp(between(1), between(2), t), t);

            const Sample last = samples.back();
            const float distance = last.distance + glm::distance(last.point, point);
            // Points that add no length are skipped, which avoids normalizing a zero vector and
            // keeps the distances strictly rising.
            if (distance > last.distance) samples.push_back({distance, point, glm::normalize(point - last.point)});
        }
    }
    if (samples.size() > 1) samples.front().direction = samples[1].direction;
}

BezierPath::Sample BezierPath::At(float distance, EndOfPathInstruction end) const {
    const float length = Length();
    if (length == 0) return samples.front();
    if (end == EndOfPathInstruction::Loop) distance = Repeat(distance, length);
    // On a path of length 10, a distance of 13 becomes 10 - |13 - 10| = 7.
    if (end == EndOfPathInstruction::Reverse) distance = length - std::abs(Repeat(distance, 2 * length) - length);

    // Leaving out both ends of the list means that `to` has a sample before it, and is the last
    // one for distances past the end.
    const auto to = std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const auto from = to - 1;
    const float t = InverseLerp(from->distance, to->distance, distance);
    return {distance, Lerp(from->point, to->point, t), Normalized(Lerp(from->direction, to->direction, t))};
}

}  // namespace engine
