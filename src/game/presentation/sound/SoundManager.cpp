/*
 * Short sounds share a pool of sources, while the nitro and the two music tracks have their own.
 * Scene and race events steer the music through `FadeMusic`, which gives both tracks their targets
 * in one call. Fades run as tweens on the source, so whatever takes a source over kills its tween
 * first, or the old one would go on writing the volume. The sound switch acts on the listener, so
 * the sources play on unheard while it is off.
 */
#include "game/presentation/sound/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/highway/RaceEventManager.h"

namespace tarnline {
namespace {

constexpr std::string_view modeKey = "SoundMode";
constexpr float volumeIncTime = 0.75f;
constexpr float swellVolume = 0.8f;
constexpr float hitVolume = 0.05f;

// The pointer leads into `clips`, so use it before that vector changes.
const TypedAudioClip* Find(AudioClipType type, const std::vector<TypedAudioClip>& clips) {
    const auto row = std::ranges::find(clips, type, &TypedAudioClip::type);
    return row == clips.end() ? nullptr : &*row;
}

void Play(AudioSource& source, Handle<AudioClip> clip, float volume) {
    source.clip = clip;
    source.volume = volume;
    source.Play();
}

}  // namespace

CONTENT_TYPE(SoundManager);

Handle<AudioClip> TypedAudioClip::GetClip(AudioClipType type, const std::vector<TypedAudioClip>& clips) {
    const TypedAudioClip* row = Find(type, clips);
    return row ? row->source : nullptr;
}

float TypedAudioClip::GetVolume(AudioClipType type, const std::vector<TypedAudioClip>& clips) {
    const TypedAudioClip* row = Find(type, clips);
    return row ? row->volume : 1;
}

void TypedAudioClip::Describe(Fields& fields) {
    fields("type", type)("source", source)("volume", volume);
}

void SoundManager::Describe(Fields& fields) {
    fields("soundClips", soundClips)("soundSources", soundSources)("nosSource", nosSource);
    fields("menuBgSource", menuBgSource)("raceBgSource", raceBgSource);
    fields("bgMaxVolume", bgMaxVolume)("bgRaceMaxVolume", bgRaceMaxVolume);
    // The pool must not be empty: with no idle source the index falls back to 0, and `PlayPooled`
    // reads that place without a check.
    fields.Check(!soundSources.empty() && nosSource && menuBgSource && raceBgSource, "needs all of its sources");
}

void SoundManager::Awake() {
    // An instance that is already set is kept.
    if (!instance) instance = this;
}

void SoundManager::OnEnable() {
    Listen(EventManager::OnPlaySound, [this](AudioClipType type) { PlaySound(type); });
    Listen(EventManager::OnSceneLoaded, [this] { FadeMusic(0, 0); });
    // The two race events hand the music over: the menu track rises when the race is ready, then
    // falls as the race track rises at the start. Each fade takes `volumeIncTime`, 0.75 seconds.
    Listen(highway::RaceEventManager::OnGameReadyToStart, [this] { FadeMusic(bgMaxVolume, 0); });
    Listen(highway::RaceEventManager::OnGameStart, [this] { FadeMusic(0, bgRaceMaxVolume); });
}

void SoundManager::Start() {
    // A stored text that names no mode counts as On, and the call below writes that back.
    audioToggle = ParseEnum<ToggleMode>(Prefs::GetString(modeKey)).value_or(ToggleMode::On);
    SetSoundToggle(audioToggle);
}

size_t SoundManager::GetEmptyAudioSourceIndex() const {
    const auto idle = std::ranges::find_if(soundSources, [](const auto& source) { return !source->IsPlaying(); });
    return idle == soundSources.end() ? 0 : static_cast<size_t>(idle - soundSources.begin());
}

// The source is returned so that the caller can go on to fade it or change its loop flag. With
// every source busy, the one returned was just playing something else.
Handle<AudioSource> SoundManager::PlayPooled(Handle<AudioClip> clip, float volume) {
    const auto source = soundSources[GetEmptyAudioSourceIndex()];
    // The sound that is cut off may have been swelling.
    tween::Kill(source);
    Play(*source, clip, volume);
    return source;
}

void SoundManager::PlaySound(AudioClipType type) {
    PlayPooled(TypedAudioClip::GetClip(type, soundClips), TypedAudioClip::GetVolume(type, soundClips));
}

void SoundManager::PlaySound(Handle<AudioClip> clip) {
    PlayPooled(clip, 1);
}

void SoundManager::PlaySoundFadeInOut(AudioClipType type) {
    const auto clip = TypedAudioClip::GetClip(type, soundClips);
    // Without a clip there is no length to take the half of.
    if (!clip) return;
    const auto source = PlayPooled(clip, 0);
    const float half = clip->Length() / 2;
    // A clip of 4 seconds rises from 0 to 0.8 in 2 seconds and falls back to 0 in the next 2. The
    // fall is created when the rise completes, because both drive the same volume.
    tween::To(source, source->volume, swellVolume, half).OnComplete(this, [source, half] {
        tween::To(source, source->volume, 0, half);
    });
}

void SoundManager::PlayHitSound(AudioClipType type) {
    // The table gives the clip but not the volume, which is fixed at `hitVolume`. `Play` leaves
    // the loop flag as it finds it, so it is cleared here to let the hit sound once.
    PlayPooled(TypedAudioClip::GetClip(type, soundClips), hitVolume)->loop = false;
}

void SoundManager::StartNosSound() {
    constexpr auto nos = AudioClipType::NOS;
    Play(*nosSource, TypedAudioClip::GetClip(nos, soundClips), TypedAudioClip::GetVolume(nos, soundClips));
}

void SoundManager::StopNosSound() {
    nosSource->Stop();
}

void SoundManager::ChangeVolume(Handle<AudioSource> source, float endVolume) {
    // The source has to play before the fade for the rise to be heard. A silent source with a
    // target of 0 is not started.
    if (endVolume > 0 && !source->IsPlaying()) source->Play();
    tween::Kill(source);
    const Tween fade = tween::To(source, source->volume, endVolume, volumeIncTime).SetEase(Ease::Linear);
    if (endVolume == 0) fade.OnComplete(source.Get(), &AudioSource::Stop);
}

void SoundManager::FadeMusic(float garage, float race) {
    ChangeVolume(menuBgSource, garage);
    ChangeVolume(raceBgSource, race);
}

void SoundManager::OpenMusic() {
    if (raceBgSource->IsPlaying()) ChangeVolume(raceBgSource, 0);
    if (menuBgSource->IsPlaying()) return;
    // The fade starts from the present volume, so this makes the music rise from silence, whatever
    // level the source was left at.
    menuBgSource->volume = 0;
    ChangeVolume(menuBgSource, bgMaxVolume);
}

void SoundManager::CloseMusic() {
    for (const auto& music : {menuBgSource, raceBgSource}) {
        if (music->IsPlaying()) ChangeVolume(music, 0);
    }
}

void SoundManager::SoundToggle() {
    audioToggle = audioToggle == ToggleMode::On ? ToggleMode::Off : ToggleMode::On;
    SetSoundToggle(audioToggle);
}

// `audioToggle` must hold the new mode before the call, as `Start` and `SoundToggle` see to.
void SoundManager::SetSoundToggle(ToggleMode) {
    AudioListener::SetVolume(audioToggle == ToggleMode::On ? 1 : 0);
    Prefs::SetString(modeKey, std::string(EnumName(audioToggle)));
}

}  // namespace tarnline
