// What a journey can tell of the drift, or of the rollers in the dynamometer's league.

#include "drive/Vocabulary.h"
#include "game/garage/drift/Rotater.h"
#include "game/garage/dyno/Dynamometer.h"

namespace tarnline::drive {
namespace {

// The pivot stands still on the bench's garage, where the bench counts the hold.
const NamedValue drifting("drifting", [](Driver&) {
    if (const auto bench = Dynamometer::instance; bench && bench->IsActiveAndEnabled()) return bench->Spinning();
    return !Rotater::Instance->IsIdle();
});
const NamedValue driftSpeed("drift-speed", [](Driver&) {
    if (const auto bench = Dynamometer::instance; bench && bench->IsActiveAndEnabled()) return bench->RollerSpeed();
    return Rotater::Instance->CurrentSpeed();
});

}  // namespace
}  // namespace tarnline::drive
