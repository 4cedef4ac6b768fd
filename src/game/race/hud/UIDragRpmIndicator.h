#pragma once

#include "game/Prelude.h"

namespace tarnline {

class PlayerCarMovement;
class UIGearIndicator;
class UITextFeedbacks;
enum class DragFeedback;

/// The tachometer: needle, numbers, the marked window, the lamps and the wheel-spin icon. The player's car feeds it.
class UIDragRpmIndicator : public Component {
public:
    static inline Handle<UIDragRpmIndicator> instance;

    void Describe(Fields& fields) override;

    /// When the cars are called to the line.
    void Initialize(Handle<PlayerCarMovement> car, int totalGear);
    void SetRpm(float rpm, bool clutch, bool canWork);
    void SetSpeed(float speedkmh);
    /// The launch phase is over: from now on the shift windows count.
    void CarLaunch();
    /// `gear` counts from 0.
    void SetGear(int gear);
    /// The grade of the launch or of a shift.
    void SetShiftUpFeedback(DragFeedback feedback);
    void DisableInstantFeedback();
    /// Shows or hides both lamps.
    void IndicatorFeedbackStatusHandler(bool status);

    Handle<UITextFeedbacks> textFeedback;
    /// The car that it was set up for, and its gear box's lower speed. `RPM` starts each race at 0.
    Handle<PlayerCarMovement> player;
    float minRPM = 0;
    float RPM = 0;
    /// The dial's own gear number, which the carousel replaces.
    Handle<GameObject> gearVisual;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnDragStarted();
    void OnSpeedUnitChanged(bool mph);
    void ZeroReadouts();
    void UIInitialize();
    void LaunchSetup(int totalGear);
    void GearSetup();
    void WheelIconIndicator();
    void StopWheelIcon();

    void EvaluateRPM(float rpm, float min, float max);
    void SetFeedback(DragFeedback feedback);
    void SwitchLampsOff();
    void LayOver(Image& band, float min, float max) const;
    void SetNeedle(float degrees);
    void TakeWindow(int gear);
    const std::vector<Handle<Image>>& Marks() const;
    void ShowMark(int gear, bool shown);
    /// The angle of the dial's scale at that engine speed, from its start.
    float Sweep(float rpm) const;

    Handle<Text> rpmValue;
    Handle<Text> speedValue;
    Handle<Text> speedLabelValue;
    Handle<Transform> arrowTransform;
    Handle<Image> fillerImage;
    float fillerMin = 0;
    float fillerMax = 1;
    float eulerZMin = 0;
    float eulerZMax = 0;

    Handle<CanvasGroup> launchAccuracy;
    Handle<CanvasGroup> shiftUpAccuracy;
    /// A radial band, which is laid over the launch window.
    Handle<Image> launchArea;
    /// A radial band for each gear, which is laid over its window: in the automatic-gear variant, and otherwise.
    std::vector<Handle<Image>> shiftUpAccuracyAreas;
    std::vector<Handle<Image>> easyShiftUpAccuracyAreas;
    Handle<Image> accuracyFiller;
    Handle<Image> easyAccuracyFiller;
    float minAccFillAmount = 0;
    float maxAccFillAmount = 1;

    Handle<GameObject> indicatorFeedbackParent;
    Handle<CanvasGroup> feedbackGreen;
    Handle<CanvasGroup> feedbackRed;
    Handle<UIGearIndicator> gearIndicator;
    Handle<Image> wheelIcon;

    Handle<Image> currentFiller;
    /// The top of the scale.
    float maxRPM = 1;
    float minPerfectRpm = 0;
    float maxPerfectRpm = 0;
    /// As last shown, in the unit shown.
    float speed = 0;
    bool useMPH = false;
    bool autoMode = false;
    /// The launch phase is over.
    bool launch = false;
    /// Off from "GO!" to the end of the launch phase.
    bool colorFeedback = true;
};

}  // namespace tarnline
