#include "game/race/opponent/AICarController.h"

namespace tarnline {

CONTENT_TYPE(AICarController);

}  // namespace tarnline
