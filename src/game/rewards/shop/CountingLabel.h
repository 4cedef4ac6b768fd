#pragma once

#include "engine/tween/TransformTweens.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/TweenEx.h"

namespace tarnline {

/// A label that shows one of the wallet's totals: a `double` as money, an `int` as it is. The label is optional.
/// Each change ends the count before it, so a delayed one never leaves a stale total.
template <class Number>
class CountingLabel {
public:
    void Show(Number total) {
        if (!Retarget(total)) return;
        if constexpr (isMoney) {
            label->SetText(CalcUtils::FormatNumber(total));
        } else {
            label->SetText(std::to_string(total));
        }
    }

    void CountTo(Number total, float seconds, float delay) {
        const Number from = current;
        if (!Retarget(total)) return;
        if constexpr (isMoney) {
            count = TweenEx::TweenTextDoubleFormatter(label, from, total, seconds);
        } else {
            count = TweenEx::TweenTextInt(label, from, total, seconds, [](int value) { return std::to_string(value); });
        }
        count.SetDelay(delay);
    }

    bool IsGain(Number total) const { return 0 <= current && current < total; }

    Handle<Text> label;

private:
    static constexpr bool isMoney = std::is_floating_point_v<Number>;

    bool Retarget(Number total) {
        count.Kill();
        current = total;
        return static_cast<bool>(label);
    }

    /// Negative until the first total.
    Number current = -1;
    Tween count;
};

/// Swells to `scale` in `seconds`, and takes as long to settle at 1 again.
inline Tween ScaleUpDown(Handle<Transform> target, float scale, float seconds) {
    return tween::Sequence(target)
        .Append(tween::Scale(target, scale, seconds).SetEase(Ease::InSine))
        .Append(tween::Scale(target, 1, seconds).SetEase(Ease::OutSine));
}

}  // namespace tarnline
