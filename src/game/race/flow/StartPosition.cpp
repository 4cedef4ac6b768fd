/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/race/flow/StartPosition.h"

namespace tarnline {

CONTENT_TYPE(StartPosition);

}  // namespace tarnline
