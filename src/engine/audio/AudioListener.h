#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The place from which sources are heard: the one that was enabled last. With none, distance counts for nothing.
///
/// The volume and the pause belong to the whole run, need no listener in the scene, and leave each other alone.
class AudioListener : public Component {
public:
    static float Volume();
    /// From 0 to 1. Sounds go on at 0, unheard.
    static void SetVolume(float volume);

    static bool IsPaused();
    /// Holds every sound where it is, also one that starts meanwhile.
    static void SetPaused(bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
