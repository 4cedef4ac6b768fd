#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr size_t channelCount = 48;
/// How far to the side a pan of 1 stands, in radians: where a stereo speaker does.
constexpr float widestPan = 0.52f;

/// A fixed set of OpenAL sources, made to follow each frame's list of voices.
///
/// OpenAL smooths a change of gain, but not a start or a stop. So a voice that leaves spends a frame at gain 0 before
/// it is stopped, and one that joins in the middle of its wave spends its first frame there.
class OpenAlDevice final : public AudioDevice {
public:
    /// Takes over the device, and the context that was made on it.
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        alcMakeContextCurrent(context);
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [wave, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &filter);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Null when the device is, or refuses. The limiter keeps a crowded mix from clipping.
    static std::shared_ptr<OpenAlDevice> Open(ALCdevice* device, std::vector<ALCint> attributes = {}) {
        if (!device) return nullptr;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
            return std::make_shared<OpenAlDevice>(device, context);
        }
        alcCloseDevice(device);
        return nullptr;
    }

    void Play(std::span<const Voice> voices) override {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
        for (Channel& channel : channels) {
            if (channel.busy && std::ranges::find(voices, channel.voice, &Voice::id) == voices.end()) Release(channel);
        }
        for (const Voice& voice : voices) {
            if (const auto own = std::ranges::find(channels, voice.id, &Channel::voice); own != channels.end()) {
                Tune(*own, voice);
            } else if (const auto idle = std::ranges::find(channels, false, &Channel::busy); idle != channels.end()) {
                Start(*idle, voice);
            }
        }
    }

    ALCdevice* const device;

private:
    struct Channel {
        ALuint source = 0;
        /// 0 while the channel is idle or fading out.
        uint64_t voice = 0;
        bool busy = false;
    };

    void Start(Channel& channel, Voice voice) {
        channel.voice = voice.id;
        channel.busy = true;
        if (voice.seconds > 0) voice.gain = 0;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.wave)));
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
        Tune(channel, voice);
        alSourcePlay(channel.source);
    }

    static void Release(Channel& channel) {
        if (channel.voice != 0) {
            alSourcef(channel.source, AL_GAIN, 0);
            channel.voice = 0;
        } else {
            alSourceStop(channel.source);
            channel.busy = false;
        }
    }

    void Tune(const Channel& channel, const Voice& voice) const {
        const float angle = voice.pan * widestPan;
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        alSource3f(channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alFilterf(filter, AL_BANDPASS_GAINLF, voice.bassGain);
        alFilterf(filter, AL_BANDPASS_GAINHF, voice.trebleGain);
        alSourcei(channel.source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    }

    ALuint BufferOf(const Wave& wave) {
        ALuint& buffer = buffers[&wave];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                         static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.rate);
        }
        return buffer;
    }

    ALCcontext* const context;
    /// A source copies the settings of the filter that it is given, so one serves all.
    ALuint filter = 0;
    std::array<Channel, channelCount> channels;
    std::map<const Wave*, ALuint> buffers;
};

class LoopbackRecorder final : public Recorder {
public:
    LoopbackRecorder() {
        output = OpenAlDevice::Open(
            alcLoopbackOpenDeviceSOFT(nullptr),
            {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        if (!output) throw std::runtime_error("cannot open OpenAL's loopback device");
    }

    void Play(std::span<const Voice> voices) override {
        output->Play(voices);
        std::array<float, samplesPerFrame * stereo> levels;
        alcRenderSamplesSOFT(output->device, levels.data(), samplesPerFrame);
        std::ranges::transform(levels, std::back_inserter(samples), ToSample);
    }

    Wave Take() override { return {rate, stereo, std::exchange(samples, {})}; }

private:
    static constexpr int rate = 44100;
    static constexpr int stereo = 2;
    static constexpr int samplesPerFrame = rate / Time::framesPerSecond;

    std::shared_ptr<OpenAlDevice> output;
    std::vector<int16_t> samples;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenSoundCard() {
    return OpenAlDevice::Open(alcOpenDevice(nullptr));
}

std::shared_ptr<Recorder> Recorder::Open() {
    return std::make_shared<LoopbackRecorder>();
}

}  // namespace engine
