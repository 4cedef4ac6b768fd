#include "game/highway/RaceProperties.h"

namespace tarnline::highway {

CONTENT_TYPE(RaceProperties);

void RaceProperties::Describe(Fields& fields) {
    fields("nitroFlame", nitroFlame)("exhaustFlame", exhaustFlame);
    fields("nitroTrail", nitroTrail)("exhaustSmoke", exhaustSmoke);
}

}  // namespace tarnline::highway
