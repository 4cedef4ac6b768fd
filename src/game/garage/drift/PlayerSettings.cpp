/*
 * Describes a league's drift figures as content and checks their ranges. Current looks up the
 * settings of the league being played; RegenerationRatio adds the player's tunings to the stored
 * figure.
 */
#include "game/garage/drift/PlayerSettings.h"

#include "game/economy/leagues/LeagueManager.h"
#include "game/garage/drift/DriftRules.h"

namespace tarnline {

CONTENT_TYPE(PlayerSettings);

Handle<PlayerSettings> PlayerSettings::Current() {
    const auto leagues = LeagueManager::instance;
    // Null while there is no league manager or no current league, so a caller that may run that
    // early has to check.
    return leagues && leagues->currentLeague ? leagues->currentLeague->LeagueCarSettings : nullptr;
}

void PlayerSettings::Describe(Fields& fields) {
    fields("idleRotateSpeed", idleRotateSpeed)("minDriftRotateSpeed", minDriftRotateSpeed);
    fields("maxDriftRotateSpeed", maxDriftRotateSpeed);
    fields("defaultCarDriftDuration", defaultCarDriftDuration)("regenerationRatio", regenerationRatio);
    fields("driftRotation", driftRotation)("driftRotateDuration", driftRotateDuration);
    fields("driftStopDuration", driftStopDuration)("vfxStartTime", vfxStartTime)("vfxStopTime", vfxStopTime);
    fields("idleWheelRotateAroundDuration", idleWheelRotateAroundDuration);
    fields("driftWheelRotateAroundDuration", driftWheelRotateAroundDuration);
    fields("wheelRightRotateDuration", wheelRightRotateDuration)("wheelLeftRotateDuration", wheelLeftRotateDuration);
    fields("moneyCollectStartInterval", moneyCollectStartInterval)("moneyCollectCount", moneyCollectCount);
    fields("f1DriftPosition", f1DriftPosition)("dynoSpeed", dynoSpeed);

    fields.Check(idleRotateSpeed > 0 && minDriftRotateSpeed > 0 && maxDriftRotateSpeed > 0, "speeds must be above 0");
    fields.Check(defaultCarDriftDuration > 0 && regenerationRatio > 0, "stamina and its regeneration must be above 0");
    // PayoutInterval divides by this count: 360 / 90 / 4 = 1 second, while a count of 0 would give
    // an endless wait.
    fields.Check(moneyCollectCount >= 1, "moneyCollectCount must be at least 1");
}

// A stored 0.5 with 0.25 tuned gives 0.75; the bonus is read at each call and not written back.
float PlayerSettings::RegenerationRatio() const {
    return regenerationRatio + DriftBonuses::Current().tunedRegeneration;
}

}  // namespace tarnline
