/*
 * Turns sound descriptions into wave data, and plans a job for each description file. Mix adds the
 * layers into one buffer, runs the sound's filters over the sum, removes any steady offset and
 * fades out the end unless the sound loops. BuildSound then scales the mix to its peak, so the
 * levels of the layers matter only relative to each other, except where a drive filter bends them.
 */
#include "bake/sounds/Sounds.h"

#include "bake/Files.h"
#include "bake/sounds/Instrument.h"
#include "bake/sounds/Tune.h"

namespace bake {
namespace {

constexpr float lowestHertz = 25;
constexpr float closingFadeSeconds = 0.03f;

/// An instrument and what it plays.
struct Layer {
    void Describe(engine::Fields& fields) {
        instrument.Describe(fields);
        fields("level", level)("hertz", hertz)("at", at)("length", length)("step", step)("repeat", repeat);
        fields.Shorthand("notes", [this](const engine::Data& text, const auto&) { tune = Tune::Parse(text); });
        fields.Check(hertz > 0 && step > 0 && at >= 0 && length.value_or(0) >= 0, "times and pitches must be positive");
    }

    Instrument instrument;
    float level = 1;
    float hertz = 440;
    /// Without one, the layer is a single note, or in a loop a drone.
    std::optional<Tune> tune;
    float at = 0;
    /// How long each note is held, in place of its steps or of the rest of the sound.
    std::optional<float> length;
    // The seconds that one step of the tune lasts.
    float step = 0.125f;
    // How many times the tune is played in a row. A layer without a tune ignores it.
    int repeat = 1;
};

struct Sound {
    void Describe(engine::Fields& fields) {
        fields("seconds", seconds)("loop", loop)("peak", peak)("layers", layers)("filters", filters);
        // The closing fade in Mix reaches back this far from the end, so a shorter sound would be
        // overrun.
        fields.Check(seconds > closingFadeSeconds, "needs its seconds");
        fields.Check(peak > 0 && peak <= 1, "peak must lie between 0 and 1");
    }

    float seconds = 0;
    bool loop = false;
    /// The mix is scaled until its loudest sample is this, so nothing clips.
    float peak = 0.7f;
    std::vector<Layer> layers;
    std::vector<Filter> filters;
};

void AddLayer(Signal& mix, const Sound& sound, const Layer& layer, engine::RandomStream random) {
    const auto add = [&](const Signal& note, double at) {
        const size_t first = SampleCount(at);
        // A loop wraps what passes its end: in 2 seconds, a note at 1.9 goes on from the start
        // after 4410 samples. Other sounds cut it off.
        for (size_t i = 0; i < note.size() && (sound.loop || first + i < mix.size()); ++i) {
            mix[(first + i) % mix.size()] += note[i] * layer.level;
        }
    };
    const Instrument& instrument = layer.instrument;
    if (layer.tune) {
        for (int round = 0; round < layer.repeat; ++round) {
            for (const Tune::Note& note : layer.tune->notes) {
                // The release comes on top of this. A note of 3 steps of 0.125 seconds is held for
                // 0.375.
                const float held = layer.length.value_or(static_cast<float>(note.steps) * layer.step);
                // In the second round of a 16-step tune, a note on step 4 starts 20 steps after
                // the layer does.
                add(instrument.Play(note.hertz.value_or(layer.hertz), held, random),
                    layer.at + static_cast<double>(layer.step) * (round * layer.tune->steps + note.start));
            }
        }
    } else if (sound.loop && !layer.length) {
        add(instrument.Drone(layer.hertz, sound.seconds, random), 0);
    } else {
        // Leaves room for the release, so that the note ends with the sound: from 0.5 in 2
        // seconds, with a release of 0.03, it is held for 1.47.
        const float rest = std::max(0.0f, sound.seconds - layer.at - instrument.release);
        add(instrument.Play(layer.hertz, layer.length.value_or(rest), random), layer.at);
    }
}

Signal Mix(const Sound& sound) {
    Signal mix(SampleCount(sound.seconds));
    uint64_t seed = 0;
    // Seeds count up from 1 by position, so a bake repeats exactly and an edit within one layer
    // leaves the chance in the others alone. Inserting or moving a layer changes the seeds of
    // those after it.
    for (const Layer& layer : sound.layers) AddLayer(mix, sound, layer, engine::RandomStream(++seed));
    for (const Filter& filter : sound.filters) filter.Apply(mix, sound.loop);

    // A steady offset would thump whenever the volume changes.
    Filter offsetRemover;
    offsetRemover.kind = Filter::Kind::HighPass;
    offsetRemover.hertz = lowestHertz;
    offsetRemover.Apply(mix, sound.loop);

    // Counts back from the end, where the last sample becomes 0. A loop is left alone, as a fade
    // would break its join.
    for (size_t i = 0; !sound.loop && i < SampleCount(closingFadeSeconds); ++i) {
        mix[mix.size() - 1 - i] *= glm::smoothstep(0.0f, closingFadeSeconds, SecondsAt(i));
    }
    return mix;
}

engine::Data ReadYaml(const std::filesystem::path& file) {
    return engine::Data::Parse(ReadFile(file), file.string());
}

}  // namespace

engine::Wave BuildSound(const engine::Data& source, const engine::Data& styles) {
    const auto sound = engine::Read<Sound>(source, {.styles = &styles});
    const Signal mix = Mix(sound);

    float loudest = 0;
    for (const float level : mix) loudest = std::max(loudest, std::abs(level));
    // The scaling below divides by this.
    if (loudest == 0) source.Fail("the sound is silent");

    engine::Wave wave{static_cast<int>(sampleRate), 1, {}};
    for (const float level : mix) wave.samples.push_back(engine::ToSample(level * sound.peak / loudest));
    return wave;
}

std::vector<Job> PlanSounds(const Folders& folders) {
    const std::filesystem::path styles = folders.art / "instruments.yaml";
    std::vector<Job> jobs;
    for (const std::filesystem::path& source : FilesBelow(folders.art / "sounds", ".yaml")) {
        const std::filesystem::path output = BakedPath(source, folders.art, folders.assets, ".wav");
        // Captures copies, as the job runs after the loop's own paths are gone. Both files are
        // read only then.
        const auto run = [=] { WriteFile(output, engine::EncodeWav(BuildSound(ReadYaml(source), ReadYaml(styles)))); };
        jobs.push_back({{source, styles}, {output}, run});
    }
    return jobs;
}

}  // namespace bake
