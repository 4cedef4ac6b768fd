#pragma once

#include "game/core/boot/Scenes.h"
#include "game/race/car/GearSystem.h"

namespace tarnline {

class ExhaustFX;
class SuspensionController;
class WheelRotater;

/// A car in the drag race. Nothing in it is physical: a tween drives the engine speed, the gear's curve turns that into
/// km/h, and the car slides along +x. The race is decided by how long each climb of the engine takes.
class DragCarMovement : public Component {
public:
    void Describe(Fields& fields) override { fields("gear", gear); }

    /// When the cars are called to the line.
    virtual void Initialize();
    /// The race time is taken at once, and braking starts `time` seconds later.
    virtual void StartStopCarRoutine(float time);
    /// The caller has already set `currentGear`.
    virtual void ShiftUp(int gearId);
    virtual void ShiftDown(int /*gearId*/) { BeginShift(); }

    /// The start signal. The engine speed of this moment is what the launch is graded on.
    void DragStart();
    void OnRaceStart() { raceTime = Time::Now(); }
    /// Engages a gear with no fall of the engine.
    void SetGear(int gearId);
    /// Ends a shift at once.
    void NoThrsshold();
    /// The penalty grade of the last launch or shift.
    int GetRpmAccuracy(float minPerfect, float maxPerfect, float boundMin, float boundMax) const;

    int totalGear() const { return static_cast<int>(gear->gears.size()); }
    bool HasHigherGear() const { return currentGear < totalGear() - 1; }
    static float SpeedConstant();
    /// In world units a second.
    float GetInstantSpeed() const { return speed / SpeedConstant(); }

    Handle<GearSystem> gear;
    /// Counted from 0.
    int currentGear = 0;
    int powerUpgradeLevel = 0;
    float engineRPM = 0;
    /// The gear box's, from `Initialize` on.
    float maxEngineRPM = 3600;
    float minEngineRPM = 200;
    /// In km/h.
    float speed = 0;
    /// The length of the present climb.
    float rpmTime = 0;
    /// What is left of the climb after nitro changed in the middle of it.
    float remainingGearTime = 0;
    /// The engine speed that was graded last: at the start signal, or at the last shift.
    float gearRPM = 0;
    /// The moment of the start while racing; the time so far while paused; the result after the finish.
    double raceTime = 0;

    bool _isDragScene = false;
    bool engineStart = false;
    /// Until the engine has climbed back to the speed that was held at the start signal.
    bool launch = true;
    bool shiftUpAvailable = false;
    /// The engine is falling after a shift, and the car holds its speed.
    bool clutch = false;
    bool nitroActive = false;
    bool paused = false;
    /// Braking.
    bool raceComplete = false;
    /// Past the finish line, coasting to the braking. No shift may start then, for a shift stops every routine of the
    /// car, the one that brakes it among them.
    bool crossed = false;

protected:
    void OnEnable() override;
    void Update() override;

    virtual void GearSetter() = 0;
    virtual void SceneLoaded(Scenes scene);
    virtual void Launched() {}
    virtual void PreLaunch();
    virtual void Launch();
    virtual void SetCurveWithPowerLvl();
    virtual void OnRaceEnd() { raceTime = Time::Now() - raceTime; }

    void SetPowerLevel(int level);
    /// Starts the climb to the limiter. With `status`, nitro has changed in the middle of one.
    void SetRpmTimeWithPowerLvl(bool status);
    /// Past the middle of the window, where a car that shifts by itself does so.
    bool IsShiftDue() const;

    Handle<WheelRotater> wheelRotater;
    /// The current gear's, with the power level in it, and its inverse: the engine speed for a speed.
    Curve gearCurve;
    Curve inverseCurve;
    /// Taken at the braking, so that another car with the same gear box cannot change it.
    Curve brakeCurve;
    /// The engine speed that ends the launch.
    float tempRpm = 0;

private:
    void CarEngine();
    void RunLaunch();
    void RunGear();
    void RpmLimiter();
    Tween TweenRpm(float target, float seconds, Ease ease = Ease::Linear);
    float Penalty(bool nitroChanged) const;

    void BeginShift();
    Routine GearRoutine();
    virtual void Clutch() { clutch = true; }
    virtual void ClutchEnd();
    virtual void GearUpEnd() {}

    Routine StopCarRoutine(float time);
    virtual void StopCar();
    void RaceComplete();
    void PauseHandler(bool status);

    Handle<SuspensionController> suspensionController;
    Handle<ExhaustFX> exhaustFx;
    Tween rpmTween;
    /// How much of the present climb has passed.
    float gearSpentTime = 0;
    /// The engine speed that the present climb started from.
    float posGearRPM = 0;
    bool gearSystemActive = false;
};

}  // namespace tarnline
