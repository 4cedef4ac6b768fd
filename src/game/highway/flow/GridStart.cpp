/*
 * Waits for the player's car to spawn, then starts the race after startSeconds.
 */
#include "game/highway/flow/GridStart.h"

#include "game/highway/RaceEventManager.h"

namespace tarnline::highway {

CONTENT_TYPE(GridStart);

void GridStart::Describe(Fields& fields) {
    fields("startSeconds", startSeconds);
}

void GridStart::OnEnable() {
    Listen(RaceEventManager::OnPlayerSpawned, [this](Handle<Transform>, bool respawn) {
        // A respawn happens within a race and must not schedule another start.
        if (!respawn) Invoke(&GridStart::StartRace, startSeconds);
    });
}

void GridStart::StartRace() const {
    RaceEventManager::StartGame();
}

}  // namespace tarnline::highway
