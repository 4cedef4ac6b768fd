/*
 * Destroys its own object on waking if an EventManager instance already exists.
 */
#include "game/highway/flow/GameStandIn.h"

#include "game/core/events/EventManager.h"

namespace tarnline::highway {

CONTENT_TYPE(GameStandIn);

void GameStandIn::Awake() {
    if (EventManager::instance) Destroy(gameObject);
}

}  // namespace tarnline::highway
