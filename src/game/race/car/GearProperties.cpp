/*
 * Loads the rules of the drag race, checks them, and picks the window in which a shift out of a
 * gear is perfect. `autoMode` decides which of two lists applies. The checks hold both lists to
 * the same gears in order from 0, which lets `GetShiftBoundsByGearID` use a gear's id as its index
 * in either.
 */
#include "game/race/car/GearProperties.h"

#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

// The ids 0, 1, 2 pass. 0, 2 fails at the second entry, where 1 is expected, and an empty list
// fails because `gear` is still 0.
bool ListsEveryGearInOrder(const std::vector<GearPerfectShift>& windows) {
    int gear = 0;
    for (const GearPerfectShift& window : windows) {
        if (window.gearID != gear++) return false;
    }
    return gear > 0;
}

}  // namespace

CONTENT_TYPE(GearProperties);

void GearPerfectShift::Describe(Fields& fields) {
    fields("gearID", gearID)("minPerfectRpm", minPerfectRpm)("maxPerfectRpm", maxPerfectRpm);
    // The bounds lie outside the window, so two equal ones would leave no perfect rpm at all.
    fields.Check(minPerfectRpm < maxPerfectRpm, "minPerfectRpm must be below maxPerfectRpm");
}

void GearProperties::Describe(Fields& fields) {
    fields("playerAutomatic", playerAutomatic)("minLaunchRpm", minLaunchRpm);
    fields("minPerfectLaunch", minPerfectLaunch)("maxPerfectLaunch", maxPerfectLaunch);
    fields("launchRpmIncreaseTime", launchRpmIncreaseTime)("launchRpmReduceTime", launchRpmReduceTime);
    fields("nitroDuration", nitroDuration)("nitroMultiplier", nitroMultiplier);
    fields("perfectShiftBoundaries", perfectShiftBoundaries)("easyPerfectShiftBoundaries", easyPerfectShiftBoundaries);
    fields("shiftRpmMin", shiftRpmMin)("shiftRpmMax", shiftRpmMax)("shiftRevTime", shiftRevTime);
    fields("skidMaxRPM", skidMaxRPM)("speedConstant", speedConstant);
    fields("speedUpgradeConstant", speedUpgradeConstant)("timeUpgradeConstant", timeUpgradeConstant);
    fields("maxUpgradeCount", maxUpgradeCount);
    fields("launchPunishmentConst", launchPunishmentConst)("gearPunishmentPerctange", gearPunishmentPerctange);
    fields("easyConstant", easyConstant)("challengingConstant", challengingConstant);
    fields("impossibleConstant", impossibleConstant);
    fields("instantFeedbacks", instantFeedbacks)("responseShiftUpFeedbacks", responseShiftUpFeedbacks);
    fields("instantLaunchFeedbacks", instantLaunchFeedbacks)("responseLaunchFeedbacks", responseLaunchFeedbacks);

    fields.Check(ListsEveryGearInOrder(perfectShiftBoundaries) && ListsEveryGearInOrder(easyPerfectShiftBoundaries) &&
                     perfectShiftBoundaries.size() == easyPerfectShiftBoundaries.size(),
                 "both lists of shift windows must hold the same gears, in order from 0");
    // Speeds in km/h are divided by it.
    fields.Check(speedConstant > 0, "speedConstant must be above 0");
    // Keeps a climb's time above zero at the highest level: 0.02 times 10 levels saves 20 percent.
    fields.Check(timeUpgradeConstant * static_cast<float>(maxUpgradeCount) < 1,
                 "timeUpgradeConstant times maxUpgradeCount must stay below 1");
}

bool GearProperties::autoMode() {
    return GeneralSettings::Instance()->autoMode();
}

const GearPerfectShift& GearProperties::GetShiftBoundsByGearID(int gearId) const {
    const auto& windows = autoMode() ? perfectShiftBoundaries : easyPerfectShiftBoundaries;
    // With five windows, id 7 gets the window of gear 4 and id -1 that of gear 0. The list must
    // not be empty, or the clamp's upper bound would fall below its lower one.
    return windows.at(static_cast<size_t>(std::clamp(gearId, 0, static_cast<int>(windows.size()) - 1)));
}

}  // namespace tarnline
