/*
 * Passes its log switch to the logger on waking, and polls two keys each frame to set the time
 * scale.
 */
#include "game/core/boot/GameManager.h"

#include "engine/platform/Input.h"
#include "game/core/util/Logger.h"

namespace tarnline {
namespace {

constexpr float fastForward = 10;

}  // namespace

CONTENT_TYPE(GameManager);

void GameManager::Describe(Fields& fields) {
    fields("targetFrameRate", targetFrameRate)("logEnabled", logEnabled);
    fields.Check(targetFrameRate == Time::framesPerSecond, "the game's rules need a targetFrameRate of 60");
}

void GameManager::Awake() {
    if (!instance) instance = this;
    Logger::logEnabled = logEnabled;
}

void GameManager::Update() {
    // If both keys go down in one frame, the later line wins and the scale ends at 10.
    if (Input::KeyPressed(Key::F1)) Time::SetScale(1);
    if (Input::KeyPressed(Key::F2)) Time::SetScale(fastForward);
}

}  // namespace tarnline
