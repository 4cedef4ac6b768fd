/*
 * Plays generated sine tones and checks them in two ways. AudioTest has no device and follows the
 * source's clock by counting frames, while HearingTest puts a recorder in the device's place and
 * measures the level of single frequencies in the recorded sound. The constructor of HearingTest
 * records the plain looping tone first, and later levels are given as shares of it. Changes need
 * some frames to take effect, so Listen lets a few pass before it records.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// One second, at a rate other than the device's.
std::string ToneFile(double hertz) {
    Wave wave{32000, 1, {}};
    // As many samples as the rate make one second. A whole number of hertz then ends on a full
    // cycle, so the looped tone has no jump at its seam.
    for (int i = 0; i < wave.rate; ++i) {
        wave.samples.push_back(ToSample(static_cast<float>(0.5 * std::sin(2 * pi * hertz * i / wave.rate))));
    }
    return EncodeWav(wave);
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Mount("sounds/tone.wav", ToneFile(440));
        source->clip = Resources::Load<AudioClip>("tone");
    }

    // One second of sound takes 60 frames, so the count is the time left in sixtieths of a second.
    int FramesToEnd() {
        return StepUntil([&] { return !source->IsPlaying(); });
    }

    Handle<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthOverItsPitchAtAnyTimeScale) {
    source->Play();
    EXPECT_EQ(FramesToEnd(), 60);

    // A scale of 0 stops game time, yet the clip runs on and ends in half the frames because of
    // its pitch.
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();
    EXPECT_EQ(FramesToEnd(), 30);

    source->loop = true;
    source->Play();
    Step(40);
    // 40 frames at pitch 2 play 4/3 s of a clip of 1 s, which leaves 1/3 s into the second round.
    // With the loop off, the remaining 2/3 s take 20 frames.
    EXPECT_NEAR(source->ClipTime(), 1 / 3.0, 1e-4);
    source->loop = false;
    EXPECT_EQ(FramesToEnd(), 20);
}

TEST_F(AudioTest, ThePauseHoldsSoundsWhileVolumeZeroLetsThemRun) {
    AudioListener::SetVolume(0);
    source->Play();
    Step(15);
    AudioListener::SetPaused(true);
    AudioListener::SetVolume(1);
    Step(100);
    // The 15 silent frames count as 0.25 s, and the 100 paused ones add nothing.
    EXPECT_FLOAT_EQ(source->ClipTime(), 0.25f);

    source->ignoreListenerPause = true;
    // With the pause ignored, 15 more frames bring the clip to 0.5 s, so 30 remain after the pause
    // is lifted.
    Step(15);
    source->ignoreListenerPause = false;
    AudioListener::SetPaused(false);
    EXPECT_EQ(FramesToEnd(), 30);
}

TEST_F(AudioTest, ASourcePlaysOnlyWhileEnabled) {
    OpenScene("- {name: Radio, components: {AudioSource: {clip: tone, loop: true, playOnWake: true}}}");
    const auto radio = Named<AudioSource>("Radio");
    EXPECT_TRUE(radio->IsPlaying());
    radio->gameObject->SetActive(false);
    // Play on an inactive object has no effect at that moment; the source sounds once the object
    // is active again.
    radio->Play();
    EXPECT_FALSE(radio->IsPlaying());
    radio->gameObject->SetActive(true);
    EXPECT_TRUE(radio->IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamed) {
    const std::string whole = ToneFile(440);
    Mount("sounds/cut.wav", whole.substr(0, whole.size() / 2));
    // 22 bytes end inside the 44-byte header, whereas the file above has a whole header and too
    // few samples.
    Mount("sounds/stub.wav", whole.substr(0, 22));
    Mount("sounds/text.wav", "hello");
    // Byte 34 of the header is the low byte of the bits per sample, so this file claims 24 bits.
    Mount("sounds/wide.wav", std::string(whole).replace(34, 1, 1, char{24}));
    Mount("sounds/empty.wav", EncodeWav({}));
    const std::pair<std::string, std::string> cases[] = {
        {"cut", "cut short"}, {"stub", "cut short"}, {"text", "not a WAV"},
        {"wide", "16-bit"},   {"empty", "is empty"}, {"absent", ""},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { Resources::Load<AudioClip>(damaged.first); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(damaged.first + ".wav"), HasSubstr(damaged.second))));
    }
}

class HearingTest : public AudioTest {
protected:
    static constexpr int left = 0;
    static constexpr int right = 1;

    HearingTest() {
        // The recorder is in place before Play, and the reference level is measured last, when the
        // loop is already sounding.
        Provide<AudioDevice>(recorder);
        source->loop = true;
        source->Play();
        full = AmplitudeAt(Listen(), 440);
    }

    /// Half a second, once a change has settled.
    Wave Listen() {
        Step(3);
        // Discards what was recorded while the change settled, so the second Take returns just the
        // 30 frames after it.
        recorder->Take();
        Step(30);
        return recorder->Take();
    }
    /// As a share of the plain tone's.
    double Loudness(double hertz = 440, int channel = left) { return AmplitudeAt(Listen(), hertz, channel) / full; }

    std::shared_ptr<Recorder> recorder = Recorder::Open();
    double full = 0;
};

TEST_F(HearingTest, PitchIsHeard) {
    EXPECT_GT(full, 0.25);
    source->pitch = 1.5f;
    EXPECT_NEAR(Loudness(660), 1, 0.03);
    EXPECT_LT(Loudness(440), 0.01);
}

TEST_F(HearingTest, VolumesMultiplyAndEachSwitchSilences) {
    source->volume = 0.5f;
    AudioListener::SetVolume(0.4f);
    // 0.5 * 0.4 = 0.2; without the listener's share, the source's own 0.5 remains.
    EXPECT_NEAR(Loudness(), 0.2, 0.01);
    source->ignoreListenerVolume = true;
    EXPECT_NEAR(Loudness(), 0.5, 0.01);

    source->mute = true;
    EXPECT_LT(Loudness(), 0.001);
    source->mute = false;
    AudioListener::SetPaused(true);
    EXPECT_LT(Loudness(), 0.001);
    AudioListener::SetPaused(false);
    EXPECT_NEAR(Loudness(), 0.5, 0.01);
    Destroy(source);
    EXPECT_LT(Loudness(), 0.001);
}

TEST_F(HearingTest, AOneShotSoundsOnceOverTheLoop) {
    Mount("sounds/shot.wav", ToneFile(1000));
    source->PlayOneShot(Resources::Load<AudioClip>("shot"), 0.5f);
    // Both levels are read from one recording, as each call of Loudness would step further through
    // the shot.
    const Wave both = Listen();
    EXPECT_NEAR(AmplitudeAt(both, 440) / full, 1, 0.03);
    EXPECT_NEAR(AmplitudeAt(both, 1000) / full, 0.5, 0.03);
    // Listen took 33 frames, and 30 more make 63, past the 60 that the shot lasts.
    Step(30);
    EXPECT_LT(Loudness(1000), 0.01);
}

TEST_F(HearingTest, APlacedSourceIsHeardByItsDistanceSideAndSpeed) {
    Spawn<AudioListener>();
    source->spatialBlend = 1;
    source->minDistance = 5;
    source->maxDistance = 50;
    source->transform->SetPosition({0, 0, 20});
    // The level falls as minDistance over distance: 5 / 20 = 0.25. Beyond maxDistance it falls no
    // further and stays at 5 / 50 = 0.1.
    EXPECT_NEAR(Loudness(), 0.25, 0.01);
    source->transform->SetPosition({0, 0, 400});
    EXPECT_NEAR(Loudness(), 0.1, 0.01);
    source->transform->SetPosition({4, 0, 0});
    EXPECT_GT(Loudness(440, right), 2 * Loudness(440, left));

    // Leaving at a tenth of the speed of sound lowers 440 Hz to 400.
    source->dopplerLevel = 1;
    source->transform->SetPosition({0, 0, 1000});
    // Moves the source once a frame, 62 units in a second. It is far beyond maxDistance all the
    // while, so only the pitch changes and the level stays at 0.1.
    source->InvokeRepeating([this] { source->transform->Translate({0, 0, 62 / 60.0f}); }, 0, Time::unscaledDelta);
    EXPECT_NEAR(Loudness(400), 0.1, 0.01);
}

TEST_F(HearingTest, FiltersLowerOnlyTheirOwnEnd) {
    Mount("sounds/bass.wav", ToneFile(60));
    Mount("sounds/treble.wav", ToneFile(8000));
    const auto levels = [&] {
        // Ends the loop and the shots of the previous round, so that each recording holds one bass
        // and one treble tone.
        source->Stop();
        for (const char* name : {"bass", "treble"}) source->PlayOneShot(Resources::Load<AudioClip>(name), 0.5f);
        const Wave heard = Listen();
        return Vec2(AmplitudeAt(heard, 60), AmplitudeAt(heard, 8000));
    };
    const Vec2 plain = levels();
    source->lowPass = 2000;
    // Dividing by the unfiltered levels gives the share of each tone that the filter lets through,
    // x for the bass and y for the treble.
    const Vec2 dull = levels() / plain;
    source->lowPass.reset();
    source->highPass = 1000;
    const Vec2 thin = levels() / plain;
    EXPECT_GT(dull.x, 0.9);
    EXPECT_LT(dull.y, 0.2);
    EXPECT_LT(thin.x, 0.2);
    EXPECT_GT(thin.y, 0.9);
}

TEST_F(HearingTest, PausingResumingAndStoppingDoNotClick) {
    const double smooth = LargestStep(Listen());
    for (int frames = 4; frames < 12; ++frames) {
        // Even counts pause and odd ones resume. The last count is 11, so Stop meets a source that
        // is sounding.
        AudioListener::SetPaused(frames % 2 == 0);
        Step(frames);
    }
    source->Stop();
    Step(3);
    // This Take covers every switch above, since nothing was taken after the recording for the
    // smooth tone.
    EXPECT_LT(LargestStep(recorder->Take()), smooth * 1.5);
}

TEST_F(HearingTest, ACrowdOfSoundsIsLimitedAndNotClipped) {
    source->Stop();
    for (int i = 0; i < 100; ++i) source->PlayOneShot(source->clip);
    const Wave heard = Listen();
    EXPECT_GT(AmplitudeAt(heard, 440), 0.5);
    // Clipping a sine adds odd harmonics, the strongest at three times its frequency, so a low
    // level at 1320 Hz means that the sum was turned down and not cut off.
    EXPECT_LT(AmplitudeAt(heard, 3 * 440), 0.02);
}

}  // namespace
}  // namespace engine
