/*
 * Tests the two sources of engine noise a garage car carries: a model that is fed a value every
 * frame through PlaySound, and a voice under the Engine child that follows the car by itself. The
 * model tests call Step and then PlaySound in a loop, and read revs, pitch and volume from the
 * audio sources it makes. The voice tests press, release or drive, and look at which layers are
 * loud enough to count. One test compares the two, so that an unfed model does not cover the
 * voice.
 */
#include "game/garage/drift/CarController.h"
#include "game/presentation/sound/EngineSound.h"
#include "game/presentation/sound/EngineVoice.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

class EngineSoundTest : public GarageTest {
protected:
    static Handle<AudioSource> Source(const std::string& path) {
        return Car()->transform->Find(path)->GetComponent<AudioSource>();
    }
};

// The low layer rises and falls again, the high one is still silent at half revs, and the idle
// fades evenly from 1 to 0. The values are binary fractions, so they can be compared exactly.
TEST(EngineLayers, TheLevelsCrossOverWithTheRevs) {
    // Revs, and low, medium, high and idle.
    const float cases[][5] = {
        {0, 0, 0, 0, 1}, {0.25, 0.5, 0.25, 0, 0.75}, {0.5, 0.625, 0.75, 0, 0.5}, {1, 0.25, 0.5, 1, 0}};
    for (const auto& row : cases) {
        EXPECT_THAT(EngineSound::LevelsAt(row[0]), testing::FieldsAre(row[1], row[2], row[3], row[4]));
    }
}

TEST_F(EngineSoundTest, AFedModelClimbsAndHitsItsLimiterUntilItIsSilenced) {
    Boot();
    const auto model = Car()->GetComponent<EngineSound>();
    const auto high = Source("All Audio Sources/Engine Sound High AudioSource");
    const auto pops = Source("All Audio Sources/ExhaustFire AudioSource");
    // Waking alone must not start the layers; the first PlaySound does.
    EXPECT_FALSE(high->IsPlaying());
    // The garage car wakes with this model as its engine.
    EXPECT_EQ(Car()->GetComponent<CarController>()->engineSound, model);

    model->Setup(45, 150);
    int cuts = 0;
    int popped = 0;
    float topPitch = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Revs are noted before the frame, so a cut is a loss of more than 30 percent within one
        // round: from 200, say, to below 140. Ordinary falls between frames are too small to
        // count.
        const float before = model->engineRPM;
        driver.Step();
        // Noted just before the call, so a pop counts when the source goes from silent to playing
        // inside it. One that starts while another still sounds is missed, which is why cuts are
        // just an upper bound below.
        const bool popping = pops->IsPlaying();
        model->PlaySound(150);
        cuts += model->engineRPM < 0.7f * before;
        popped += !popping && pops->IsPlaying();
        topPitch = std::max(topPitch, high->pitch);
    }
    EXPECT_TRUE(high->IsPlaying());
    EXPECT_NEAR(topPitch, 1.75, 0.03);
    // A cut every frame would give hundreds, and a limiter that never acts would give none.
    // Between 6 and 29 in 300 frames means that the revs climb back between cuts.
    EXPECT_THAT(cuts, testing::AllOf(testing::Gt(5), testing::Lt(30)));
    // Two cuts in five pop the exhaust.
    EXPECT_THAT(popped, testing::AllOf(testing::Gt(0), testing::Le(cuts)));

    model->SoundOn(false);
    // A further call after silencing must not start the layers again.
    model->PlaySound(150);
    EXPECT_FALSE(high->IsPlaying());
}

TEST_F(EngineSoundTest, AModelWithNoExhaustFiresStillWakes) {
    Boot();
    // Nothing is configured on this object, so its list of exhaust clips is empty. The source must
    // still be made, with no clip, instead of a clip being picked from the empty list.
    const auto bare = GameObject::Create("Bare");
    bare->AddComponent<EngineSound>();
    EXPECT_FALSE(bare->transform->Find("All Audio Sources/ExhaustFire AudioSource")->GetComponent<AudioSource>()->clip);
}

TEST_F(EngineSoundTest, AThreeLayerModelAtTheTopHasEveryLayerInItsPlaceAndItsOffLayersFilteredAndSilent) {
    Boot();
    // The prefab exists just for this test and has to be mounted before it is loaded by name. The
    // limiter is off so that the revs can settle at the top instead of being cut again and again.
    Service<engine::Files>().Mount("content/prefabs/three-layers.yaml", R"(
components:
  EngineSound:
    audioType: ThreeSource
    useRevLimiter: false
    engineClipIdle: engine/murmur
    engineClipLow: engine/low
    engineClipMed: engine/mid
    engineClipHigh: engine/high
    exhaustFires: [car/pop-1])");
    const auto model = Instantiate(Resources::LoadPrefab("three-layers"))->GetComponent<EngineSound>();
    std::vector<std::string> made;
    // Children are read in the order they hang in, so the matcher checks order as well as names.
    for (const Transform* source : model->transform->Find("All Audio Sources")->Children()) {
        made.push_back(source->Name());
    }
    EXPECT_THAT(made,
                testing::ElementsAre("Engine Sound High AudioSource", "Engine Sound Medium AudioSource",
                                     "Engine Sound Low AudioSource", "Engine Sound High Off AudioSource",
                                     "Engine Sound Medium Off AudioSource", "Engine Sound Low Off AudioSource",
                                     "Engine Sound Idle AudioSource", "Turbo AudioSource", "ExhaustFire AudioSource"));
    const auto Heard = [](const char* name, float volume) {
        return testing::Pair(name, testing::FloatNear(volume, 1e-4));
    };
    const auto volumes = [&] {
        std::map<std::string, float> heard;
        for (const auto& source : model->GetComponentsInChildren<AudioSource>()) {
            heard[source->Name()] = source->volume;
            // Looping sources share the engine's pitch, so the others are left out of this check.
            // The Off layers are filtered even while their volume is 0.
            if (source->loop) EXPECT_FLOAT_EQ(source->pitch, 1.75f) << source->Name();
            if (source->Name().find("Off") != std::string::npos) EXPECT_EQ(source->lowPass, 3000) << source->Name();
        }
        return heard;
    };
    // 600 frames are enough for the revs to settle, and they settle at 230 although 200 is passed
    // in.
    for (int frame = 0; frame < 600; ++frame) {
        driver.Step();
        model->PlaySound(200);
    }
    // The expected volumes are the levels at full revs times 0.85: 0.25 gives 0.2125, 0.5 gives
    // 0.425 and 1 gives 0.85.
    EXPECT_NEAR(model->engineRPM, 230, 0.01);
    // At the top the low layer is down to a quarter, the medium one at half, the high one full, and the idle gone.
    EXPECT_THAT(volumes(),
                testing::UnorderedElementsAre(
                    Heard("Engine Sound Low AudioSource", 0.2125f), Heard("Engine Sound Medium AudioSource", 0.425f),
                    Heard("Engine Sound High AudioSource", 0.85f), Heard("Engine Sound Low Off AudioSource", 0),
                    Heard("Engine Sound Medium Off AudioSource", 0), Heard("Engine Sound High Off AudioSource", 0),
                    Heard("Engine Sound Idle AudioSource", 0), Heard("Turbo AudioSource", 1),
                    Heard("ExhaustFire AudioSource", 1)));
}

TEST_F(EngineSoundTest, TheUnfedModelOfAFreshCarIsFarQuieterThanItsVoice) {
    Boot();
    // Loudness here is the highest sample times the volume of the source and of its group, with 1
    // standing in where there is no group.
    const auto loudest = [](const AudioSource& source) {
        const auto& samples = source.clip->wave.samples;
        // The projection only ranks the samples; what comes back is the sample itself, which may
        // be negative, hence the second abs. Both work in int, so -32768 does not overflow.
        const int16_t peak = std::ranges::max(samples, {}, [](int16_t s) { return std::abs(s); });
        return static_cast<float>(std::abs(peak)) * source.volume * (source.group ? source.group->volume : 1);
    };
    const auto model = Source("All Audio Sources/Engine Sound Idle AudioSource");
    const auto voice = Source("Engine/Idle");
    // With the source's own volume at 1, the model's quietness has to come from its clip or its
    // group.
    EXPECT_EQ(model->volume, 1);
    EXPECT_GT(voice->volume, 0);
    EXPECT_LT(loudest(*model), 0.05f * loudest(*voice));
}

TEST_F(EngineSoundTest, TheVoicePullsInADriftAndCoastsBackToIdle) {
    Boot();
    const auto heard = [] {
        std::vector<std::string> names;
        for (const auto& source : Car()->transform->Find("Engine")->GetComponentsInChildren<AudioSource>()) {
            // Layers at or below 0.05 are taken as faded out, so a crossfade's remains do not
            // upset the lists. Names come in hierarchy order.
            if (source->IsPlaying() && source->volume > 0.05f) names.push_back(source->Name());
        }
        return names;
    };
    EXPECT_THAT(heard(), testing::ElementsAre("Idle"));
    Press();
    driver.Wait(0.95);
    EXPECT_THAT(heard(), testing::ElementsAre("Mid", "High"));
    driver.Release();
    // Long enough for the pulling layers to drop out, yet too short for the car to be back at
    // idle.
    driver.Wait(0.35);
    EXPECT_THAT(heard(), testing::ElementsAre("LowOff", "MidOff"));

    Car()->GetComponent<EngineVoice>()->SetEnabled(false);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(EngineSoundTest, TheVoiceStuttersOnTheLimiterOnly) {
    Play("include steps/racer.steps");
    Boot();
    Play("include steps/to-the-track.steps");
    Play("drive green until gear is 2");
    // The lowest volume as a share of the highest over 12 frames. A steady layer stays near 1; one
    // that swings between 0.8 and 0.2 gives 0.25.
    const auto quietestShare = [&] {
        std::vector<float> volumes;
        for (int frame = 0; frame < 12; ++frame) {
            driver.Step();
            volumes.push_back(Source("Engine/High")->volume);
        }
        return std::ranges::min(volumes) / std::ranges::max(volumes);
    };
    driver.Wait(1.2);
    EXPECT_GT(quietestShare(), 0.7);
    // Nothing shifts up after second gear was reached, so in these further seconds the revs run up
    // to the limiter.
    driver.Wait(4);
    EXPECT_LT(quietestShare(), 0.35);
}

}  // namespace
}  // namespace tarnline
