#pragma once

#include "game/race/physical/PhysicalGears.h"

namespace tarnline {

class Gear;
class SkidMark;

enum class CarGearSystem { Manuel, Automatic };

/// The other model of a drag car: a rigid body that is pushed along +x, with a gear stick. No live race enables it.
class PhysicalCarBase : public Component {
public:
    void Describe(Fields& fields) override;

    void InitGears(int totalGearCount, float maxEngineSpeed, float maxEngineTorque);
    void ShiftUp();
    void ShiftDown();
    /// Publishes the race time, and runs out.
    void StopCar();
    /// Spins the four wheels without end.
    void RotateWheelAround();

    // In km/h.
    float GetSpeed() const;
    void SetSpeed(float kmh);
    virtual float GetEngineTorque() const { return engineTorque; }
    /// These cars make no sound of their own.
    virtual void SoundEnable(bool /*status*/) {}
    float GetRandomGearUpRPM() const { return accMaxRPM; }

    Handle<Rigidbody> rb;
    CarGearSystem GearSystem = CarGearSystem::Manuel;
    std::vector<Gears> gearBox;
    int currentGear = 0;
    float engineRPM = 0;
    bool isEngineStarted = false;
    /// A shift is under way.
    bool gearBusy = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    virtual void EventManagerOnOnDragStarted();

private:
    Routine DriveToTheLine();
    void StartEngine();
    void Climb();
    void HoldForTutorial();
    void Drive();

    void GearClicked(Handle<Gear> gear);
    void CalculateGearChange();
    void AskGearStick() const;
    void SettleEngine(float target, float seconds);
    void Nod(Vec3 offset);
    void LaySkidMarks(bool lay);
    void SpinWheels(float amount);

    /// It drives up to the line, rather than stand there.
    bool startMove = false;
    bool hasLifter = false;
    Handle<Transform> WheelFL, WheelFR, WheelRL, WheelRR;
    std::vector<Handle<Transform>> wheels;
    float rotateMultiplier = 0;
    Vec3 rotateVector;
    Handle<Transform> chasis;
    Vec3 shiftUpRotation;
    Vec3 shiftDownRotation;

    float engineTorque = 200;
    float maxSpeed = 180;
    float maxEngineRPM = 3600;
    float minEngineRPM = 200;
    // The shift window.
    float gearDownEngineRPM = 2500;
    float gearUpEngineRPM = 3100;
    /// Where an automatic car shifts: always `accMaxRPM`, taken at the start and after each shift.
    float accMaxRPM = 0;
    float automaticNextGearRpm = 0;

    Vec3 chasisInitialRotation;
    std::array<Handle<SkidMark>, 2> skidMarks;
    /// The km/h at the last shift, where this gear's range begins.
    float GearSpeed = 0;
    /// Seconds added to the next climb.
    float GearSpeedConstant = 0;
    /// The climb, and the settling of the engine at the ignition and after a shift.
    Tween RPMTween;
    Tween engineRpmTween;
    double time = 0;
    bool rpmRunning = false;
};

}  // namespace tarnline
