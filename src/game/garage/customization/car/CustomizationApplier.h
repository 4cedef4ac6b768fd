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

    Handle<tarnline::PaintController> PaintController;
    Handle<tarnline::WheelController> WheelController;
    Handle<tarnline::SpoilerController> SpoilerController;
    Handle<tarnline::NeonController> NeonController;
    Handle<tarnline::WindowController> WindowController;
    Handle<tarnline::CaliperController> CaliperController;
    Handle<tarnline::WheelColorController> RimController;

private:
    void OnEnable() override;
    void SetControllers();
    Routine InitializeRoutine();
};

/// The applier of the car that `part` is on, looked up the first time and kept in `cache`.
inline Handle<CustomizationApplier> FindApplier(const Component& part, Handle<CustomizationApplier>& cache) {
    if (!cache) cache = part.GetComponentInParent<CustomizationApplier>();
    return cache;
}

}  // namespace tarnline
