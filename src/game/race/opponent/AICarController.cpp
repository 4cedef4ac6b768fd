/*
 * Looks up the scene's DragCarController once, at the start, and keeps it.
 */
#include "game/race/opponent/AICarController.h"

#include "game/race/physical/DragCarController.h"

namespace tarnline {

CONTENT_TYPE(AICarController);

void AICarController::Start() {
    player = FindObjectOfType<DragCarController>();
}

}  // namespace tarnline
