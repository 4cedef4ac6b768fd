/*
 * Wraps the engine's waits as routines, two of which call back when the wait is over.
 */
#include "game/core/util/CoroutineUtil.h"

namespace tarnline {

Routine WaitForRealTime(float delay) {
    if (delay > 0) co_await RealSeconds(delay);
}

Routine CoroutineUtil::WaitForEndOfFrame() {
    co_await EndOfFrame();
}

Routine CoroutineUtil::WaitAndDo(float time, std::function<void()> callback) {
    co_await Seconds(time);
    callback();
}

Routine CoroutineUtil::WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    // Without `engine::` the name would mean this very member.
    co_await engine::WaitUntil(std::move(condition));
    callback();
}

}  // namespace tarnline
