/*
 * Tests sounds in two ways: waves synthesised on the spot from short YAML texts, and the game's
 * clips read as WAV files from the folder beside the program. Pitch and loudness are measured with
 * AmplitudeAt, which is given a frequency and, where needed, a span of time. Kink and IsSeamless
 * judge whether a wave can be repeated without a click.
 */
#include <gmock/gmock.h>

#include "bake/Files.h"
#include "bake/sounds/Sounds.h"
#include "engine/assets/Files.h"
#include "support/Listening.h"

namespace bake {
namespace {

using engine::AmplitudeAt;
using engine::Wave;

Wave Synthesise(const std::string& yaml) {
    return BuildSound(engine::Data::Parse(yaml, "sound.yaml"), {});
}

// Reads a finished clip and synthesises nothing, so the sounds must have been baked beside the
// program before the test runs.
Wave Baked(const std::string& clip) {
    return engine::DecodeWav(ReadFile(engine::Files::BesideProgram() / "sounds" / (clip + ".wav")), clip);
}

/// How sharply the wave bends at a sample, going round its ends.
int Kink(const Wave& wave, size_t i) {
    const size_t count = wave.samples.size();
    // Samples on a straight line give 0, as 10, 20, 30 do; 10, 20, 90 give 60. Adding the count
    // before taking away 1 keeps the unsigned index from wrapping below zero at the first sample.
    return std::abs(wave.samples[(i + 1) % count] - 2 * wave.samples[i] + wave.samples[(i + count - 1) % count]);
}

/// True when the wave is no rougher where its end meets its start than elsewhere.
bool IsSeamless(const Wave& wave) {
    const size_t last = wave.samples.size() - 1;
    int roughest = 0;
    // The first and last samples are left out, as their neighbours lie across the seam that is
    // being judged.
    for (size_t i = 1; i < last; ++i) roughest = std::max(roughest, Kink(wave, i));
    return std::max(Kink(wave, 0), Kink(wave, last)) <= roughest;
}

TEST(Sounds, NotesChordsHoldsAndRestsSoundAtTheirPitchAndTime) {
    // Each step lasts half a second: A4 sounds from 0, the dot rests from 0.5, and the chord
    // starts at 1 and is held to 2. The bar takes no time. The chord's two notes share the peak of
    // 0.8, so each reaches 0.4.
    const Wave wave = Synthesise("{seconds: 2, peak: 0.8, layers: [{notes: A4 . | C#5+Bb3 -, step: 0.5}]}");
    EXPECT_NEAR(AmplitudeAt(wave, 440, 0, 0.1, 0.4), 0.4, 0.02);
    EXPECT_LT(AmplitudeAt(wave, 440, 0, 0.6, 0.9), 0.001);
    EXPECT_NEAR(AmplitudeAt(wave, 554.37, 0, 1.1, 1.9), 0.4, 0.02);
    EXPECT_NEAR(AmplitudeAt(wave, 233.08, 0, 1.1, 1.9), 0.4, 0.02);
}

TEST(Sounds, FiltersShapeTheSpectrum) {
    // A tone at the filter's frequency, as a share of one that is three octaves higher.
    const std::pair<std::string, double> cases[] = {
        {"LowPass", 46}, {"HighPass", 0.707}, {"BandPass", 5.7}, {"Peak, amount: 3", 2.69}};
    for (const auto& [kind, ratio] : cases) {
        const Wave wave = Synthesise(
            "{seconds: 1, loop: true, layers: [{hertz: 200}, {hertz: 1600}], "
            "filters: [{hertz: 200, kind: " +
            kind + "}]}");
        // Both tones belong to one wave, so its overall level drops out of the ratio. For the low
        // pass, 200 Hz keeps about 0.707 and 1600 Hz, eight times higher, only about 1/64, which
        // gives roughly 46.
        EXPECT_NEAR(AmplitudeAt(wave, 200) / AmplitudeAt(wave, 1600), ratio, ratio * 0.03) << kind;
    }
}

TEST(Sounds, ALoopHasNoSeamWhateverItsPitchAndTails) {
    // Pitches such as 101.3 and 77.7 do not fit a whole number of times into one second, so a wave
    // simply cut off there would break in mid-cycle.
    for (const std::string layer : {
             "hertz: 101.3, partials: [[1, 1], [2.3, 1]], vibrato: [2.7, 1], wobble: [9, 1], flutter: [5, 0.5]",
             "wave: Noise, filters: [{hertz: 90, resonance: 8}]",
             "wave: Firing, hertz: 77.7, cylinders: [1, 0.2, 0.6], filters: [{hertz: 300}]",
             "notes: . A3, step: 0.4, length: 0.9, filters: [{kind: Echo, seconds: 0.07, amount: 0.5}]",
         }) {
        EXPECT_TRUE(IsSeamless(Synthesise("{seconds: 1, loop: true, layers: [{" + layer + "}]}"))) << layer;
    }
}

TEST(Sounds, ChanceGivesTheSameSamplesEachTime) {
    const std::string yaml = "{seconds: 0.2, layers: [{wave: Firing, rasp: 1, roughness: 1, wobble: [30, 1]}]}";
    EXPECT_EQ(Synthesise(yaml).samples, Synthesise(yaml).samples);
}

TEST(Sounds, AWrongSourceIsRefusedWithItsLine) {
    for (const std::string layer : {"notes: H4", "notes: C", "level: 0", "filters: [{kind: Echo, amount: 1}]"}) {
        EXPECT_THAT([&] { Synthesise("\n{seconds: 1, layers: [{" + layer + "}]}"); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("sound.yaml:2")))
            << layer;
    }
}

TEST(Sounds, NoClipOfTheGameClipsOrClicksAtItsEnds) {
    const auto clips = engine::Files(engine::Files::BesideProgram()).List("sounds", ".wav");
    // With no clips the loop would check nothing and the test would pass.
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        const Wave wave = Baked(clip);
        EXPECT_LT(std::max<int>(std::ranges::max(wave.samples), -std::ranges::min(wave.samples)), 30000) << clip;
        EXPECT_TRUE(IsSeamless(wave)) << clip;
    }
}

TEST(Sounds, TheCountdownBeepsEachSecondAndGoesAnOctaveUp) {
    const Wave wave = Baked("race/counter");
    for (int second = 0; second < 4; ++second) {
        // Three beeps share a pitch and the fourth has twice the frequency. Each must sound at the
        // start of its second and have died away by the last tenth.
        const double hertz = second < 3 ? 659.26 : 1318.5;
        EXPECT_GT(AmplitudeAt(wave, hertz, 0, second, second + 0.08), 0.2) << second;
        EXPECT_LT(AmplitudeAt(wave, hertz, 0, second + 0.9, second + 1), 0.01) << second;
    }
}

}  // namespace
}  // namespace bake
