// What a journey can tell of the drift.

#include "drive/Vocabulary.h"
#include "game/garage/drift/Rotater.h"

namespace tarnline::drive {
namespace {

const NamedValue drifting("drifting", [](Driver&) { return !Rotater::Instance->IsIdle(); });
const NamedValue driftSpeed("drift-speed", [](Driver&) { return Rotater::Instance->CurrentSpeed(); });

}  // namespace
}  // namespace tarnline::drive
