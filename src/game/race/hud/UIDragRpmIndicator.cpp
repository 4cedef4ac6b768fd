/*
 * Drives the tachometer panel: needle, filler, window marks, lamps, graded texts, speed and wheel
 * icon. Initialize must come first, because the scale depends on the car's maxRPM; the start
 * signal then replaces the launch bar with the shift bar. SetRpm moves the needle and has
 * EvaluateRPM judge the revs, against the launch window until CarLaunch and afterwards against the
 * window that SetGear took. The launch flag therefore picks both the window and the kind of text,
 * and colorFeedback mutes the judging between the start signal and the launch.
 */
#include "game/race/hud/UIDragRpmIndicator.h"

#include "engine/tween/UiTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/TweenEx.h"
#include "game/core/util/GameUtil.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/GearSystem.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/hud/RpmReading.h"
#include "game/race/hud/UIGearIndicator.h"
#include "game/race/hud/UITextFeedbacks.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float fadeSeconds = 0.33f;
constexpr float shiftBarDelay = 0.22f;
constexpr float shiftBarFadeSeconds = 0.1f;
constexpr float speedCountSeconds = 0.05f;

// Above these the tyres have found their grip.
constexpr float smokeEndRpm = 5500;
constexpr float wheelIconEndRpm = 6200;

std::string WholeNumber(float value) {
    return FormatPattern(value, "F0");
}

}  // namespace

CONTENT_TYPE(UIDragRpmIndicator);

void UIDragRpmIndicator::Describe(Fields& fields) {
    fields("rpmValue", rpmValue)("speedValue", speedValue)("speedLabelValue", speedLabelValue);
    fields("arrowTransform", arrowTransform)("eulerZMin", eulerZMin)("eulerZMax", eulerZMax);
    fields("fillerImage", fillerImage)("fillerMin", fillerMin)("fillerMax", fillerMax);
    fields("launchAccuracy", launchAccuracy)("launchArea", launchArea)("shiftUpAccuracy", shiftUpAccuracy);
    fields("shiftUpAccuracyAreas", shiftUpAccuracyAreas)("easyShiftUpAccuracyAreas", easyShiftUpAccuracyAreas);
    fields("accuracyFiller", accuracyFiller)("easyAccuracyFiller", easyAccuracyFiller);
    fields("minAccFillAmount", minAccFillAmount)("maxAccFillAmount", maxAccFillAmount);
    fields("indicatorFeedbackParent", indicatorFeedbackParent);
    fields("feedbackGreen", feedbackGreen)("feedbackRed", feedbackRed);
    fields("gearIndicator", gearIndicator)("textFeedback", textFeedback)("wheelIcon", wheelIcon);
    fields("gearVisual", gearVisual);
}

void UIDragRpmIndicator::Awake() {
    if (!instance) instance = this;
    if (gearVisual) gearVisual->SetActive(false);
    // The same flag picks the filler here and the list in Marks, so the two have to change
    // together or they would belong to different bars.
    autoMode = GeneralSettings::Instance()->autoMode();
    currentFiller = autoMode ? accuracyFiller : easyAccuracyFiller;
}

void UIDragRpmIndicator::OnEnable() {
    Listen(EventManager::OnDragSetup, [this] { Invoke(&UIDragRpmIndicator::UIInitialize, fadeSeconds); });
    Listen(EventManager::OnDragStarted, &UIDragRpmIndicator::OnDragStarted);
    Listen(EventManager::OnShiftUp, &UIDragRpmIndicator::DisableInstantFeedback);
    Listen(EventManager::OnSpeedUnitSettingsChanged, &UIDragRpmIndicator::OnSpeedUnitChanged);
}

void UIDragRpmIndicator::Start() {
    ZeroReadouts();
    fillerImage->fillAmount = 0;
}

void UIDragRpmIndicator::ZeroReadouts() {
    // A count still running would write over the "0" set below.
    tween::Kill(speedValue);
    speed = 0;
    speedValue->SetText("0");
    rpmValue->SetText("0");
    SetNeedle(0);
}

void UIDragRpmIndicator::Initialize(Handle<PlayerCarMovement> car, int totalGear) {
    player = car;
    minRPM = car->gear->minRPM;
    maxRPM = car->gear->maxRPM;
    RPM = 0;
    launch = false;
    // Grading is on from the beginning, so revving before the start is already judged, against the
    // launch window.
    colorFeedback = true;
    ZeroReadouts();
    fillerImage->fillAmount = fillerMin;
    launchAccuracy->alpha = shiftUpAccuracy->alpha = 0;
    textFeedback->Initialize();
    gearIndicator->Initialize(totalGear);
    SwitchLampsOff();
    // The drag lesson brings the lamps in once it has taught the needle.
    IndicatorFeedbackStatusHandler(DragNewTutorialManager::GetTutorialStatus());
    StopWheelIcon();
    TakeWindow(0);
    // The marks are laid out with Sweep, so this has to follow the new maxRPM.
    LaunchSetup(totalGear);
}

void UIDragRpmIndicator::LaunchSetup(int totalGear) {
    const auto properties = GearProperties::Instance();
    LayOver(*launchArea, properties->minPerfectLaunch, properties->maxPerfectLaunch);
    for (int gear = 0; const auto& mark : Marks()) {
        // The window is read before the index is raised. With five gears, marks 0 to 3 get a
        // width, and mark 4 and those after it get none.
        const GearPerfectShift& window = properties->GetShiftBoundsByGearID(gear);
        // The last gear has nothing to shift to, so its mark has no width.
        const bool shifts = ++gear < totalGear;
        LayOver(*mark, window.minPerfectRpm, shifts ? window.maxPerfectRpm : window.minPerfectRpm);
    }
    // Both lists are hidden, including the one that this mode does not use. GearSetup and SetGear
    // bring marks back as their gears come up.
    for (const auto* marks : {&shiftUpAccuracyAreas, &easyShiftUpAccuracyAreas}) {
        for (const auto& mark : *marks) mark->gameObject->SetActive(false);
    }
}

void UIDragRpmIndicator::UIInitialize() {
    tween::Fade(launchAccuracy, 1, fadeSeconds);
    shiftUpAccuracy->alpha = 0;
}

void UIDragRpmIndicator::OnDragStarted() {
    GearSetup();
    // Until CarLaunch the lamps stay dark and the text stays empty, though the needle goes on
    // moving.
    colorFeedback = false;
    SwitchLampsOff();
    textFeedback->SetInstantFeedback(DragFeedback::NONE);
    WheelIconIndicator();
    ParticleController::PlayParticleEvent(ParticleTypes::DragTireSmoke);
}

void UIDragRpmIndicator::GearSetup() {
    tween::Fade(launchAccuracy, 0, fadeSeconds).OnComplete(this, [this] {
        // The filler and the first mark are made ready while the shift bar is still invisible. The
        // bar fades in from 0.22 to 0.32 seconds, and the filler begins to rise just as that ends.
        currentFiller->fillAmount = minAccFillAmount;
        ShowMark(0, true);
        tween::Fade(shiftUpAccuracy, 1, shiftBarFadeSeconds).SetDelay(shiftBarDelay);
        tween::Fill(currentFiller, maxAccFillAmount, fadeSeconds).SetDelay(shiftBarDelay + shiftBarFadeSeconds);
    });
}

void UIDragRpmIndicator::CarLaunch() {
    launch = true;
    colorFeedback = true;
    SwitchLampsOff();
}

void UIDragRpmIndicator::SetGear(int gear) {
    gearIndicator->SetGear(gear, true);
    // The new window counts at once, while the bar below still shows the old gear until its filler
    // has run down.
    TakeWindow(gear);
    tween::Fill(currentFiller, minAccFillAmount, fadeSeconds).OnComplete(this, [this, gear] {
        // The marks change places while the filler is at its lowest, and only then does it rise
        // again.
        ShowMark(gear, true);
        ShowMark(gear - 1, false);
        tween::Fill(currentFiller, maxAccFillAmount, fadeSeconds);
    });
    // In gear 0 the icon and the smoke go on, until the revs end them in EvaluateRPM.
    if (gear > 0) {
        StopWheelIcon();
        ParticleController::StopParticleEvent(ParticleTypes::DragTireSmoke);
    }
}

void UIDragRpmIndicator::SetRpm(float rpm, bool clutch, bool canWork) {
    if (!canWork) return;
    if (!launch) {
        const auto properties = GearProperties::Instance();
        EvaluateRPM(rpm, properties->minPerfectLaunch, properties->maxPerfectLaunch);
    } else if (!clutch) {
        EvaluateRPM(rpm, minPerfectRpm, maxPerfectRpm);
    }
    fillerImage->fillAmount = GameUtil::Normalize(rpm, 0, maxRPM, fillerMin, fillerMax);
    // The angle is the turn away from zero revs and does not include eulerZMin. A clockwise sweep
    // is negative, and fmod keeps the sign, so -400 becomes -40.
    SetNeedle(std::fmod(Sweep(rpm), 360.0f));
    rpmValue->SetText(WholeNumber(rpm));
}

void UIDragRpmIndicator::EvaluateRPM(float rpm, float min, float max) {
    // Smoke and icon are ended before the test of colorFeedback, so they stop even while the
    // grading is muted.
    if (rpm > smokeEndRpm) ParticleController::StopParticleEvent(ParticleTypes::DragTireSmoke);
    if (rpm > wheelIconEndRpm) StopWheelIcon();
    if (!colorFeedback) return;
    // With no shift to make there is nothing to grade, and what the last gear left on show is
    // cleared.
    if (!gearIndicator->ShiftingAvailable()) {
        SwitchLampsOff();
        SetFeedback(DragFeedback::NONE);
        return;
    }

    const RpmReading reading = ReadRpm(rpm, min, max, !launch);
    feedbackGreen->alpha = reading.green;
    // Exactly on min or max the reading is empty: green goes out, but the red lamp and the text
    // stay as they were.
    if (reading.red) feedbackRed->alpha = *reading.red;
    if (reading.grade) SetFeedback(*reading.grade);
    // For a window from 5000 to 7000 the margin is 800, so the tutorial hears of revs between 5800
    // and 6200.
    if (reading.centred && DragNewTutorialManager::Instance) DragNewTutorialManager::Instance->RPMIndicatorAdapter();
}

void UIDragRpmIndicator::SetSpeed(float speedkmh) {
    const float shown = useMPH ? speedkmh * milesPerKilometre : speedkmh;
    tween::Kill(speedValue);
    TweenEx::TweenTextFloat(speedValue, speed, shown, speedCountSeconds, WholeNumber);
    // Holds the target, not the figure on show, so a call in the middle of a count starts the next
    // one from where this one would have ended. It is in the unit shown, not always in kmh.
    speed = shown;
}

void UIDragRpmIndicator::OnSpeedUnitChanged(bool mph) {
    useMPH = mph;
    speedLabelValue->SetText(mph ? "mph" : "kmH");
}

void UIDragRpmIndicator::SetFeedback(DragFeedback feedback) {
    launch ? textFeedback->SetInstantFeedback(feedback) : textFeedback->SetInstantLaunchFeedback(feedback);
}

void UIDragRpmIndicator::SetShiftUpFeedback(DragFeedback feedback) {
    // The grade of a launch has to be sent before CarLaunch sets the flag, or it goes to the text
    // for shifts.
    launch ? textFeedback->SetResponseFeedback(feedback) : textFeedback->SetLaunchResponseFeedback(feedback);
}

void UIDragRpmIndicator::DisableInstantFeedback() {
    textFeedback->DisableInstantFeedback();
}

void UIDragRpmIndicator::IndicatorFeedbackStatusHandler(bool status) {
    indicatorFeedbackParent->SetActive(status);
}

void UIDragRpmIndicator::SwitchLampsOff() {
    feedbackGreen->alpha = feedbackRed->alpha = 0;
}

void UIDragRpmIndicator::WheelIconIndicator() {
    wheelIcon->gameObject->SetActive(true);
    // Ends a blink that is already running, or two of them would set the same alpha.
    tween::Kill(wheelIcon);
    tween::Sequence(wheelIcon)
        .Append(tween::Fade(wheelIcon, 1, fadeSeconds).SetEase(Ease::OutSine))
        .Append(tween::Fade(wheelIcon, 0, fadeSeconds).SetEase(Ease::InSine))
        .OnComplete(this, &UIDragRpmIndicator::WheelIconIndicator);
}

void UIDragRpmIndicator::StopWheelIcon() {
    // EvaluateRPM calls this on each reading above the limit, so an icon that is already off is
    // left alone.
    if (!wheelIcon->gameObject->IsActiveSelf()) return;
    tween::Kill(wheelIcon);
    wheelIcon->gameObject->SetActive(false);
}

void UIDragRpmIndicator::TakeWindow(int gear) {
    const GearPerfectShift& window = GearProperties::Instance()->GetShiftBoundsByGearID(gear);
    minPerfectRpm = window.minPerfectRpm;
    maxPerfectRpm = window.maxPerfectRpm;
}

const std::vector<Handle<Image>>& UIDragRpmIndicator::Marks() const {
    return autoMode ? shiftUpAccuracyAreas : easyShiftUpAccuracyAreas;
}

void UIDragRpmIndicator::ShowMark(int gear, bool shown) {
    // SetGear also asks for gear - 1, which is -1 in gear 0, and a car may have more gears than
    // there are marks. Both cases are passed over.
    if (gear >= 0 && gear < std::ssize(Marks())) Marks()[gear]->gameObject->SetActive(shown);
}

float UIDragRpmIndicator::Sweep(float rpm) const {
    // With eulerZMin 120, eulerZMax -120 and maxRPM 8000, an rpm of 4000 gives -120, half of the
    // whole turn of -240.
    return GameUtil::Normalize(rpm, 0, maxRPM, 0, eulerZMax - eulerZMin);
}

void UIDragRpmIndicator::SetNeedle(float degrees) {
    arrowTransform->SetLocalEulerAngles({0, 0, degrees});
}

// On that same scale a window from 5000 to 7000 sweeps from -150 to -210, so the origin is -(120 -
// 150) = 30 and the amount 60 / 360, a sixth of the circle. Equal bounds give an amount of 0,
// which is how the last gear's mark vanishes.
void UIDragRpmIndicator::LayOver(Image& band, float min, float max) const {
    // A fill runs clockwise, and angles about z the other way.
    band.fillOrigin = -(eulerZMin + Sweep(min));
    band.fillAmount = (Sweep(min) - Sweep(max)) / 360;
}

}  // namespace tarnline
