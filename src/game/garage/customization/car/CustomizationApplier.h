#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CaliperController;
class NeonController;
class PaintController;
class SpoilerController;
class WheelColorController;
class WheelController;
class WindowController;

/// Dresses a car through the controllers at or below its object. A car may lack any of them.
class CustomizationApplier : public Component {
public:
    /// Shows the equipped items of the open tabs.
    void InitializeControllers();

    Handle<PaintController> paint;
    Handle<WheelController> wheels;
    Handle<SpoilerController> spoiler;
    Handle<NeonController> neon;
    Handle<WindowController> windows;
    Handle<CaliperController> calipers;
    Handle<WheelColorController> rims;

private:
    void OnEnable() override;
    void SetControllers();
    Routine InitializeRoutine();
};

}  // namespace tarnline
