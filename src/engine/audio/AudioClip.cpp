/*
 * Loads a clip by decoding its whole WAV file; "doors/open" is read from sounds/doors/open.wav.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Files.h"
#include "engine/scene/Service.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string file = "sounds/" + path + ".wav";
    return std::make_unique<AudioClip>(DecodeWav(Service<Files>().Read(file), file));
}

}  // namespace engine
