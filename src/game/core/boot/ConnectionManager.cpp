/*
 * Keeps the network's state in a flag, set on waking, again one second after the start and then
 * every two seconds. The first instance to wake becomes the shared one.
 */
#include "game/core/boot/ConnectionManager.h"

#include "engine/platform/Network.h"

namespace tarnline {
namespace {

constexpr float firstCheckSeconds = 1;
constexpr float checkIntervalSeconds = 2;

}  // namespace

CONTENT_TYPE(ConnectionManager);

void ConnectionManager::Awake() {
    if (!instance) instance = this;
    CheckConnection();
}

void ConnectionManager::Start() {
    InvokeRepeating(&ConnectionManager::CheckConnection, firstCheckSeconds, checkIntervalSeconds);
}

void ConnectionManager::CheckConnection() {
    internetConnection = Network::IsReachable();
}

}  // namespace tarnline
