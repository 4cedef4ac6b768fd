#pragma once

#include "game/race/car/DragRules.h"

namespace tarnline {

/// The window for shifting out of one gear.
struct GearPerfectShift {
    /// Counted from 0.
    int gearID = 0;
    float minPerfectRpm = 0;
    float maxPerfectRpm = 0;

    RpmWindow Window() const { return {minPerfectRpm, maxPerfectRpm}; }
    void Describe(Fields& fields);
};

struct TextFeedbackMap {
    DragFeedback feedbackType = DragFeedback::NONE;
    std::string message;

    void Describe(Fields& fields) { fields("feedbackType", feedbackType)("message", message); }
};

/// The rules of the drag race that hold for every car.
class GearProperties : public UniqueAsset<GearProperties> {
public:
    static constexpr std::string_view resourcePath = "GearProperties";
    void Describe(Fields& fields) override;

    /// This install has the variant in which the player's car revs and shifts by itself.
    static bool autoMode();

    RpmWindow LaunchWindow() const { return {minPerfectLaunch, maxPerfectLaunch}; }
    /// A gear beyond the lists gets the nearest one's.
    const GearPerfectShift& GetShiftBoundsByGearID(int gearId) const;
    /// The lists are checked at load to hold every gear in order, so the clamp it shares only keeps an id that no car
    /// has from reading past their end.
    float GetPerfectMidRpm(int gearID) const { return GetShiftBoundsByGearID(gearID).Window().Middle(); }

    bool playerAutomatic = false;

    /// The idle at the start line.
    float minLaunchRpm = 0;
    float minPerfectLaunch = 0;
    float maxPerfectLaunch = 0;
    /// One step of the throttle, in units of 0.66 ms.
    float launchRpmIncreaseTime = 0;
    /// The fall of one rpm, in units of 0.66 ms.
    float launchRpmReduceTime = 0;

    float nitroDuration = 0;
    /// On a gear's time.
    float nitroMultiplier = 1;

    /// For the automatic variant.
    std::vector<GearPerfectShift> perfectShiftBoundaries;
    /// For shifting by hand.
    std::vector<GearPerfectShift> easyPerfectShiftBoundaries;

    /// The limiter swings between these two, taking `shiftRevTime` each way. Every climb ends at the upper one.
    float shiftRpmMin = 0;
    float shiftRpmMax = 0;
    float shiftRevTime = 0;
    /// The driven wheels spin below it, during the launch.
    float skidMaxRPM = 0;

    /// Km/h for one world unit a second.
    float speedConstant = 1;
    /// The share of speed that a power level adds, and of climb time that it saves.
    float speedUpgradeConstant = 0;
    float timeUpgradeConstant = 0;
    int maxUpgradeCount = 0;

    /// For each step of the penalty grade: seconds added to the first climb, and percent added to a later one.
    float launchPunishmentConst = 0;
    float gearPunishmentPerctange = 0;

    /// Km/h added to an opponent past the end of a league's list.
    float easyConstant = 0;
    float challengingConstant = 0;
    float impossibleConstant = 0;

    std::vector<TextFeedbackMap> instantFeedbacks;
    std::vector<TextFeedbackMap> responseShiftUpFeedbacks;
    std::vector<TextFeedbackMap> instantLaunchFeedbacks;
    std::vector<TextFeedbackMap> responseLaunchFeedbacks;
};

}  // namespace tarnline
