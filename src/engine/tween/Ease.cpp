#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// A dropped ball, seen backwards. Each bounce takes half as long as the one before, and so rises a quarter as high.
float Bounce(float t) {
    constexpr float halfWidths = 2.75f;
    float fromPeak = (1 - t) * halfWidths;
    float halfWidth = 1;
    while (fromPeak > halfWidth) {
        fromPeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromPeak * fromPeak;
}

/// The easing in of each family, in the order of `Ease`.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};
static_assert(std::size(families) * 3 == static_cast<size_t>(Ease::InOutBounce));

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
