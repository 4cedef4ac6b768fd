#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace tarnline {

struct AudioSourceRecipe {
    std::string name;
    float minDistance = 0;
    float maxDistance = 0;
    float volume = 1;
    Handle<AudioClip> clip;
    bool loop = false;
    bool playNow = false;
    bool destroyAfterFinished = false;

    Handle<engine::AudioGroup> group;
    /// Left out, the source stands where its target does.
    std::optional<Vec3> localPosition;
    /// Left out, it is 1 unless both distances are 0.
    std::optional<float> spatialBlend;
};

/// Makes audio sources and filters for the components that derive from it.
class SoundsCore : public Component {
public:
    /// On an object of its own, below the target's child "All Audio Sources".
    static Handle<AudioSource> NewAudioSource(Handle<GameObject> target, const AudioSourceRecipe& recipe);

    // An empty source is ignored.
    static void NewLowPassFilter(Handle<AudioSource> source, float freq);
    static void NewHighPassFilter(Handle<AudioSource> source, float freq, int level);
};

}  // namespace tarnline
