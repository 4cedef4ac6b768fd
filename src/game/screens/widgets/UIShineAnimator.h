#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A gleam that sweeps over a control again and again. Put it under a mask.
class UIShineAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    void StartShineAnimation();
    void StopShineAnimation() { shineTween.Kill(); }
    /// Stops, back at the start.
    void ResetAnimation();

private:
    void OnEnable() override;

    Vec2 initialPosition;
    Vec2 endPosition;
    float shineAnimTime = 0;
    float shineAnimDelayTime = 0;
    Ease easing = Ease::Linear;
    /// Starts by itself with the `SHOPOFFER` screen.
    bool activateOnStart = false;
    Tween shineTween;
};

}  // namespace tarnline
