/*
 * Ids from `firstEventLeagueId` on read the event table, counted from 0, and lower ids read the
 * other: with 100 as the first, 103 takes `eventIntensity[3]` and 7 takes `intensity[7]`.
 */
#include "game/presentation/track/DragLightSettings.h"

#include "engine/render/Light.h"
#include "game/economy/leagues/LeagueSettings.h"

namespace tarnline {

CONTENT_TYPE(DragLightSettings);

void DragLightSettings::Describe(Fields& fields) {
    fields("light", light)("intensity", intensity)("eventIntensity", eventIntensity);
}

void DragLightSettings::Apply(int leagueId) {
    const bool isEvent = leagueId >= firstEventLeagueId;
    const std::vector<float>& table = isEvent ? eventIntensity : intensity;
    const int place = isEvent ? leagueId - firstEventLeagueId : leagueId;
    if (place >= 0 && place < std::ssize(table)) light->intensity = table[static_cast<size_t>(place)];
}

}  // namespace tarnline
