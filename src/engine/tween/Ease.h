#pragma once

namespace engine {

/// After `Linear`, each family comes as in, out and in-out; `Eased` relies on that order.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to `t` = 0, and exactly 1 from `t` = 1. Back and elastic leave that range on the way.
float Eased(Ease ease, float t);

}  // namespace engine
