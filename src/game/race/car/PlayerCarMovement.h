#pragma once

#include "game/race/car/DragCarMovement.h"
#include "game/race/car/DragFeedback.h"

namespace tarnline {

class CarConfigurator;
class UpgradeSettings;
enum class DataTypes;
struct InputEventArgs;

/// The player's car in the drag race: it rolls to the line, revs while the screen is held and shifts on a tap.
/// It outlives the race, and stays enabled in the garage.
class PlayerCarMovement : public DragCarMovement {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void StartStopCarRoutine(float time) override;
    void ShiftUp(int gearId) override;
    void ShiftDown(int) override {}

    /// Where the grade of a shift into that gear is reported. `None` for a gear that has no key.
    static DataTypes GetGear(int gearID);
    /// A whole number, and never `max`.
    static int GetRandomBetween(float min, float max);

    bool GetShiftUpAvailable() const { return shiftUpAvailable; }
    float GetPlayerRpmRatio() const;

    // For the tutorial, which acts in the player's place.
    void RPMPowerHandler(bool /*status*/) { rpmPowerCount = throttleStep; }
    void TutorialRPMAdder() { RpmOnGas(rpmPowerCount); }
    void TutorialShiftAdapter() { ShiftInto(currentGear + 1); }
    static void TutorialAdapter();

    // For the gear stick.
    /// A shift up would be accepted now.
    bool GetGearStatus() const { return engineStart && !raceComplete && HasHigherGear() && shiftUpAvailable; }
    void NewGearAdapter();
    /// That gear suits the present speed.
    bool StupidGearAdapter(int id) const;
    void StupidGearChanged(int id) { ShiftInto(id); }

    /// From the call to the line until the finish.
    bool canInput = false;
    /// Set by the first call to the line; no touch counts before.
    bool initialized = false;
    /// The idle at the line, and the top of the throttle before the start.
    float launchMinRpm = 0;
    float maxRPM = 0;
    /// How the launch sat in its window: `GREEN`, `GREY1` below or `GREY2` above.
    DragFeedback launchFeedback = DragFeedback::GREEN;
    /// Found when the car is made.
    Handle<CarConfigurator> _carConfigurator;

    static Handle<UpgradeSettings> LeagueUpgradeSettings();

private:
    static constexpr float throttleStep = 100;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void GearSetter() override {}
    void SceneLoaded(Scenes scene) override;
    void Launched() override;
    void PreLaunch() override;
    void Launch() override;
    void OnRaceEnd() override;

    Routine RollIn(float targetX);
    void ReachStartLine();
    void HandleInput(const InputEventArgs& touch);
    void OnDragStarted();
    void ShiftInto(int gearId);
    void NitroAdapter(bool status);

    // The engine before the start, in PlayerCarThrottle.cpp.
    void HoldThrottle();
    void RpmOnGas(float toAdded, float delay = 0);
    Tween StepThrottle(float toAdded, float ceiling);
    Tween Rev(float target, float seconds);
    void DecreaseRPM();
    void IdleRPM();
    Routine AutoRevRoutine();
    void AutoIdlRpm(bool status);
    void TempRpmAnimation();
    void StopRevving();

    /// The throttle's strength over the first second of a hold.
    Curve startGasCurve;

    /// Before the start it drives the engine, and during the launch the needle.
    Tween throttleTween;
    Tween autoTween;
    float rpmPowerCount = throttleStep;
    float evaluateTime = 0;
    /// The car stands at the line, or has not been called to it: the wheels roll only in between.
    bool killStartWheelRotate = true;
};

}  // namespace tarnline
