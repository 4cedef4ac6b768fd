#include "game/presentation/track/DragLightSettings.h"

#include "engine/render/Light.h"

namespace tarnline {

CONTENT_TYPE(DragLightSettings);

void DragLightSettings::Describe(Fields& fields) {
    fields("light", light)("intensity", intensity);
}

void DragLightSettings::Apply(int leagueId) {
    if (leagueId >= 0 && leagueId < std::ssize(intensity)) light->intensity = intensity[static_cast<size_t>(leagueId)];
}

}  // namespace tarnline
