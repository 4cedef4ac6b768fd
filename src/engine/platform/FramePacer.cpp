/*
 * Counts the frames owed since `due`, sleeping first when asked.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

int FramePacer::TakeDue(Moment now) {
    if (now < due) return 0;
    const int64_t frames = (now - due) / frameLength + 1;
    // Advances by the uncapped count: of ten frames owed, six run and four are forgotten.
    due += frames * frameLength;
    return static_cast<int>(std::min<int64_t>(frames, mostFramesPerPicture));
}

int FramePacer::AwaitFrames() {
    std::this_thread::sleep_until(due);
    return TakeDue(std::chrono::steady_clock::now());
}

}  // namespace engine
