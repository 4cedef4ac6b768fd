#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A button's bounce.
class UIButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// The bounce of a press, whatever `clickScaleAnimation` says.
    void ButtonOnClickManual();
    /// A shorter one that always starts from rest.
    void Animation();

private:
    void Start() override;
    void ButtonOnClick();
    void Bounce(float secondsEachWay);

    bool clickScaleAnimation = false;
    /// Breathes until its first bounce.
    bool scaleNotify = false;
    Vec3 initialScale{1};
};

}  // namespace tarnline
