/*
 * Runs the sound manager in a scene with two effect sources and two music sources, and judges it
 * by what those sources hold after some time. Effects are asked for directly or through the event
 * hub, and music is moved by race and scene events. The music sources start at volume 0, so what
 * is heard from them has been raised by the manager.
 */
#include "engine/assets/Files.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "game/core/events/EventManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class SoundManagerTest : public engine::EngineTest {
protected:
    SoundManagerTest() : EngineTest(engine::Files::BesideProgram()) {}

    void Open() {
        OpenScene(R"(
- {name: A, components: {AudioSource: {}}}
- {name: B, components: {AudioSource: {}}}
- {name: Garage, components: {AudioSource: {clip: music/garage, loop: true, volume: 0}}}
- {name: Race, components: {AudioSource: {clip: music/race, loop: true, volume: 0}}}
- name: Sounds
  components:
    AudioSource: {}
    SoundManager:
      soundSources: [//A, //B]
      nosSource: .
      menuBgSource: //Garage
      raceBgSource: //Race
      soundClips:
        - {type: Counter, source: race/counter, volume: 0.5}
        - {type: WheelSpin, source: car/wheel-spin}
)");
        Step();
        // Taken anew at each opening, because a test may open the scene more than once.
        sounds = SoundManager::instance;
    }

    Handle<SoundManager> sounds;
};

TEST_F(SoundManagerTest, TakesASilentSourceAndElseTheFirst) {
    Open();
    // The swell takes A, the second sound finds A busy and takes B, and the third finds both busy
    // and falls back to A. After 0.3 seconds A is at exactly the counter's own 0.5, so the swell
    // it replaced no longer moves the volume.
    sounds->PlaySoundFadeInOut(AudioClipType::WheelSpin);
    sounds->PlaySound(AudioClipType::WheelSpin);
    EventManager::PlaySound(AudioClipType::Counter);
    StepSeconds(0.3);
    EXPECT_EQ(Named<AudioSource>("A")->clip->Name(), "race/counter");
    EXPECT_EQ(Named<AudioSource>("A")->volume, 0.5f);
    EXPECT_EQ(Named<AudioSource>("B")->clip->Name(), "car/wheel-spin");
}

TEST_F(SoundManagerTest, ASwellPeaksHalfWayAndAMissingClipPlaysNothing) {
    Open();
    const auto source = Named<AudioSource>("A");
    // The scene lists no clip for this type.
    sounds->PlaySoundFadeInOut(AudioClipType::Crash);
    EXPECT_FALSE(source->IsPlaying());

    sounds->PlaySoundFadeInOut(AudioClipType::WheelSpin);
    StepSeconds(source->clip->Length() / 2);
    EXPECT_NEAR(source->volume, 0.8, 0.03);
    // The extra 0.05 seconds carry the swell past its end, where the volume is exactly 0.
    StepSeconds(source->clip->Length() / 2 + 0.05);
    EXPECT_EQ(source->volume, 0);
}

TEST_F(SoundManagerTest, MusicFollowsTheHighwayRaceAndFadesWithTheScene) {
    Open();
    const auto garage = Named<AudioSource>("Garage");
    const auto race = Named<AudioSource>("Race");
    highway::RaceEventManager::OnGameReadyToStart();
    StepSeconds(1);
    // Garage music is lowered while the race is about to start, and stops once it has started.
    EXPECT_EQ(garage->volume, 0.1f);

    highway::RaceEventManager::OnGameStart();
    StepSeconds(1);
    EXPECT_FALSE(garage->IsPlaying());
    EXPECT_TRUE(race->IsPlaying());

    EventManager::LoadScene(Scenes::DRIFT);
    StepSeconds(1);
    EXPECT_FALSE(race->IsPlaying());
}

TEST_F(SoundManagerTest, AStoredModeThatIsNeitherOnNorOffCountsAsOn) {
    // The scene is opened anew for each stored value, as the mode is taken up when the manager
    // wakes.
    for (const auto& [stored, volume] : {std::pair{"Off", 0.0f}, {"loud", 1.0f}}) {
        Prefs::SetString("SoundMode", stored);
        Open();
        EXPECT_EQ(AudioListener::Volume(), volume);
    }
    // The unknown word is also replaced in the stored preferences, so it does not come back at the
    // next start.
    EXPECT_EQ(Prefs::GetString("SoundMode"), "On");
}

}  // namespace
}  // namespace tarnline
