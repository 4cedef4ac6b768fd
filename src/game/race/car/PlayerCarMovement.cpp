/*
 * Drives the player's car from the call to the start line until the finish. Initialize starts the
 * roll-in, ReachStartLine ends it and sets the engine idling, and touches then rev the engine
 * until OnDragStarted grades the revs and hands over to the base class. From there Update feeds
 * the dials and makes automatic shifts, while taps go through NewGearAdapter. The flag canInput
 * opens and closes all of this, and killStartWheelRotate makes sure that one roll-in leads to one
 * arrival.
 */
#include "game/race/car/PlayerCarMovement.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestFactors.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/race/car/CarConfigurator.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/WheelRotater.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/hud/UIDragRpmIndicator.h"
#include "game/race/hud/UITextFeedbacks.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {
namespace {

constexpr float rollInDelay = 0.1f;
constexpr float rollInSeconds = 2.1f;
constexpr float rollInWheelSpin = 10;
/// The roll-in aims past the marker, and the start line's trigger cuts it short.
constexpr float rollPastMarker = 1;
constexpr float motorcycleRollsFurther = 1.5f;
constexpr float idleDelay = 0.33f;
constexpr float autoRevDelay = 1;

/// None for the grades of neither a shift nor a launch: a shift of such a grade reports nothing.
std::optional<std::string_view> AnalyticsScore(DragFeedback grade) {
    switch (grade) {
        case DragFeedback::GREEN: return "2";
        case DragFeedback::RED1:
        case DragFeedback::RED2: return "1";
        case DragFeedback::GREY1:
        case DragFeedback::GREY2: return "0";
        default: return std::nullopt;
    }
}

void ShowGrade(DragFeedback grade) {
    UIDragRpmIndicator::instance->SetShiftUpFeedback(grade);
    UIDragRpmIndicator::instance->textFeedback->DisableInstantFeedback();
}

}  // namespace

CONTENT_TYPE(PlayerCarMovement);

void PlayerCarMovement::Describe(Fields& fields) {
    DragCarMovement::Describe(fields);
    fields("startGasCurve", startGasCurve);
    // A touch is scaled by this curve, and its time goes back to 0 on release. A start of 0 would
    // leave the first step of a hold, and the blips at idle, without effect.
    fields.Check(startGasCurve.Evaluate(0) > 0, "startGasCurve must start above 0");
}

void PlayerCarMovement::Awake() {
    _carConfigurator = GetComponent<CarConfigurator>();
}

Handle<UpgradeSettings> PlayerCarMovement::LeagueUpgradeSettings() {
    return LeagueManager::instance->currentLeague->LeagueUpgradeSettings();
}

void PlayerCarMovement::OnEnable() {
    DragCarMovement::OnEnable();
    Listen(EventManager::OnCallPolePosition, &PlayerCarMovement::Initialize);
    Listen(EventManager::OnDragStarted, &PlayerCarMovement::OnDragStarted);
    Listen(EventManager::OnNitroStatusChanged, &PlayerCarMovement::NitroAdapter);
    Listen(PubSub::On<InputEventArgs>, &PlayerCarMovement::HandleInput);
}

// The same car serves several races, so what the last one left behind is cleared here. The field
// initialized stays true, which leaves canInput to block touches until the next call to the line.
void PlayerCarMovement::SceneLoaded(Scenes scene) {
    DragCarMovement::SceneLoaded(scene);
    StopRevving();
    canInput = false;
    killStartWheelRotate = true;
    evaluateTime = 0;
}

DataTypes PlayerCarMovement::GetGear(int gearID) {
    // Gears count from 0 and the keys must follow one another: 0 gives Gear1, 5 gives Gear6, and
    // both -1 and 6 give None.
    const auto key = static_cast<DataTypes>(static_cast<int>(DataTypes::Gear1) + gearID);
    return key >= DataTypes::Gear1 && key <= DataTypes::Gear6 ? key : DataTypes::None;
}

int PlayerCarMovement::GetRandomBetween(float min, float max) {
    // Both ends lose their fraction before the draw: 100.9 and 200.9 give a number from 100 to
    // 199.
    return Random::Range(static_cast<int>(min), static_cast<int>(max));
}

float PlayerCarMovement::GetPlayerRpmRatio() const {
    return engineRPM / GearProperties::Instance()->shiftRpmMax;
}

void PlayerCarMovement::TutorialAdapter() {
    DragNewTutorialManager::Instance->RPMIndicatorAdapter();
}

// To the line

void PlayerCarMovement::Initialize() {
    DragCarMovement::Initialize();
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    const auto tunings = league.QuestSettings();
    // The quest's factor is added to the upgrade level where the league has tunings, and counts as
    // 0 where it has none.
    SetPowerLevel(UpgradeSettings::GetData().powerUpgrade.level +
                  (tunings ? SaturatingCast(tunings->factors->Power()) : 0));

    // With the marker at 50 a car aims for 51 and a motorcycle for 52.5.
    const float targetX = DragLevelManager::Instance->GetDragStartPos().x + rollPastMarker +
                          (league.League == Leagues::Event_Motor ? motorcycleRollsFurther : 0);
    // A roll-in or an automatic rev left from an earlier call ends here. This must come before the
    // new coroutine starts, or it would be stopped as well.
    StopAllCoroutines();
    StartCoroutine(RollIn(targetX));

    UIDragRpmIndicator::instance->Initialize(this, totalGear());
    canInput = initialized = true;
    launchMinRpm = GearProperties::Instance()->minLaunchRpm;
    EventManager::instance->SetRPM(0);
    maxRPM = GearProperties::Instance()->shiftRpmMax;
    EventManager::instance->SetMaxRPM(0, maxRPM);
    EventManager::instance->DragCarSpawned(this);
}

Routine PlayerCarMovement::RollIn(float targetX) {
    const auto configurator = _carConfigurator;
    co_await WaitUntil([configurator] { return configurator->positionReady; });
    // The signal is used up, so that the next roll-in waits until the car has been placed again.
    configurator->positionReady = false;
    co_await Seconds(rollInDelay);

    tween::Kill(transform);
    // This has to be cleared before the move begins. ReachStartLine returns at once while it is
    // true, and the race would never be set up.
    killStartWheelRotate = false;
    tween::MoveX(transform, targetX, rollInSeconds).OnComplete(this, &PlayerCarMovement::ReachStartLine);
    // Either the trigger or the end of the tween sets the flag through ReachStartLine, and the
    // wheels stop with it.
    while (!killStartWheelRotate) {
        if (wheelRotater) wheelRotater->RotateUpdate(rollInWheelSpin);
        co_await NextFrame();
    }

    // What follows plays the throttle for the player. In manual mode the routine is done once the
    // car stands.
    if (!GearProperties::autoMode()) co_return;
    if (!DragNewTutorialManager::GetTutorialStatus()) {
        co_await WaitUntil([] { return DragNewTutorialManager::Instance->autoCompleted; });
    }
    co_await Seconds(autoRevDelay);
    co_await AutoRevRoutine();
}

void PlayerCarMovement::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag == "StartPos") ReachStartLine();
}

void PlayerCarMovement::ReachStartLine() {
    // The trigger and the end of the tween can both report the arrival. The first one flips the
    // flag and the second finds it set, as does a trigger touched when no roll-in is under way.
    if (std::exchange(killStartWheelRotate, true)) return;
    tween::Kill(transform);
    EventManager::instance->ReadyForRace(true);
    EventManager::instance->DragRaceSetup();
    // The target is worked out now and the rise starts after the delay. From 0 rpm, with an idle
    // of 1000 and a curve that starts at 0.5, the engine goes to 500, and DecreaseRPM then brings
    // it to 1000.
    RpmOnGas(launchMinRpm, idleDelay);
    StartCoroutine(DragNewTutorialManager::Instance->StartTutorial());
}

// One finger does two jobs: a hold revs until the engine has started, and a tap shifts afterwards.
// A tap before the start does nothing more, because GetGearStatus refuses it.
void PlayerCarMovement::HandleInput(const InputEventArgs& touch) {
    if (!initialized || !canInput || GearProperties::autoMode()) return;
    if (touch.onMouseHold && !engineStart) HoldThrottle();
    if (touch.onMouseDown && DragNewTutorialManager::GetTutorialStatus()) NewGearAdapter();
    if (touch.onMouseUp) evaluateTime = 0;
}

// The launch

void PlayerCarMovement::OnDragStarted() {
    // The tweens write engineRPM, so they are stopped before it is graded. The grade in turn is
    // taken before DragStart hands the engine to the base class.
    StopRevving();
    const RpmWindow window = GearProperties::Instance()->LaunchWindow();
    launchFeedback = window.Contains(engineRPM) ? DragFeedback::GREEN
                     : engineRPM > window.max   ? DragFeedback::GREY2
                                                : DragFeedback::GREY1;
    DragStart();
}

void PlayerCarMovement::Launched() {
    SoundManager::instance->PlaySoundFadeInOut(AudioClipType::WheelSpin);
    const DragFeedback grade = ShownGrade(engineRPM, GearProperties::Instance()->LaunchWindow());
    // A launch of no grade, exactly on a bound, still reports.
    AnalyticsDataContainer::ValueChanged(DataTypes::StartFeedback, AnalyticsScore(grade).value_or("-1"));
    ShowGrade(grade);
}

void PlayerCarMovement::PreLaunch() {
    DragCarMovement::PreLaunch();
    TempRpmAnimation();
}

void PlayerCarMovement::Launch() {
    // The trembling renews itself on each update. Left alive, it would go on overwriting tempRpm
    // after it is set below.
    throttleTween.Kill();
    DragCarMovement::Launch();
    tempRpm = engineRPM;
    UIDragRpmIndicator::instance->CarLaunch();
}

// The race

void PlayerCarMovement::Update() {
    if (paused || !_isDragScene) return;
    DragCarMovement::Update();

    // While the wheels slip, the engine looks and sounds as it was held, though it climbs from 0.
    const float shownRpm = engineStart && launch ? tempRpm : engineRPM;
    EventManager::instance->SetRPM(shownRpm);
    // Before the start the needle is moved by Rev, so the rest of the dials wait for the engine.
    if (!engineStart) return;
    UIDragRpmIndicator::instance->SetSpeed(speed);
    UIDragRpmIndicator::instance->SetRpm(shownRpm, clutch, true);

    const bool automatic = GearProperties::Instance()->playerAutomatic || GearProperties::autoMode();
    // Automatic shifts pass the same test as taps, and end at the finish, where canInput turns
    // false.
    if (automatic && canInput && IsShiftDue()) NewGearAdapter();
}

void PlayerCarMovement::NewGearAdapter() {
    if (GetGearStatus()) ShiftInto(currentGear + 1);
}

bool PlayerCarMovement::StupidGearAdapter(int id) const {
    return std::ranges::count(gear->PossibleGears(speed), id) > 0;
}

void PlayerCarMovement::ShiftInto(int gearId) {
    // With six gears, 0 to 5 are accepted. GetGearStatus is not asked here, so the gear stick and
    // the tutorial can shift where a tap would be refused.
    if (gearId < 0 || gearId >= totalGear()) return;
    // This is set before ShiftUp, which reads it to recognise second gear.
    currentGear = gearId;
    ShiftUp(gearId);
}

void PlayerCarMovement::ShiftUp(int gearId) {
    DragCarMovement::ShiftUp(gearId);
    UIDragRpmIndicator::instance->SetGear(gearId);

    // The window belongs to the gear being left, the report to the one being entered: a shift from
    // 0 into 1 is judged by the bounds of 0 and stored under Gear2.
    const RpmWindow window = GearProperties::Instance()->GetShiftBoundsByGearID(gearId - 1).Window();
    const DragFeedback grade = ShownGrade(engineRPM, window);
    if (const auto score = AnalyticsScore(grade)) AnalyticsDataContainer::ValueChanged(GetGear(gearId), *score);
    ShowGrade(grade);

    EventManager::instance->ShiftUp();
    // Gears count from 0, so 1 is second gear. The nitro button listens for this moment.
    if (currentGear == 1) EventManager::instance->PlayerGear2();
}

// During a shift the fall must finish, or the speed would jump. The climb after it is timed with the nitro in it.
void PlayerCarMovement::NitroAdapter(bool status) {
    nitroActive = status;
    if (canInput && !clutch) SetRpmTimeWithPowerLvl(true);
}

void PlayerCarMovement::StartStopCarRoutine(float time) {
    DragCarMovement::StartStopCarRoutine(time);
    // From here touches, automatic shifts and the retiming for the nitro are all refused, while
    // the car coasts.
    canInput = false;
}

void PlayerCarMovement::OnRaceEnd() {
    DragCarMovement::OnRaceEnd();
    EventManager::instance->PublishRaceTime(static_cast<float>(raceTime), true);
}

}  // namespace tarnline
