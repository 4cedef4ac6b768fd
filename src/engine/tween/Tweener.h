#pragma once

#include <memory>
#include <vector>

#include "engine/tween/RunningTween.h"

namespace engine {

/// Owns and advances all tweens. Game code has no need of it.
class Tweener {
public:
    Tween Start(const Object& target, float seconds);
    /// Null once the tween has ended.
    RunningTween* Find(const Tween& tween) const;

    /// Visits the free tweens that exist now, oldest first. The visitor may start and end tweens.
    template <class Visit>
    void ForEach(const Visit& visit) {
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            RunningTween& tween = *slots[running[i]];
            if (tween.IsFree()) visit(tween);
        }
    }

    void RunPass();
    size_t Count() const { return running.size(); }

private:
    /// Goes on counting from run to run, so that a handle from an earlier engine names nothing.
    static inline uint64_t lastSerial = 0;

    std::vector<std::unique_ptr<RunningTween>> slots;
    std::vector<uint32_t> running;
    std::vector<uint32_t> spare;
};

}  // namespace engine
