/*
 * Gives a car its flames, smoke, nitro and tyre effects, and decides when its exhaust may
 * backfire. Awake creates or borrows the parts and gathers the flames and smokes into lists, which
 * the play and stop methods then walk. OnEnable ties global events to those methods, with a
 * different backfire event for a truck. StartExhaustFlame passes two gates, a preference stored
 * per league and a flag that a coroutine raises again after a wait; StartExhaustFlameDrag passes
 * neither.
 */
#include "game/presentation/effects/ExhaustFX.h"

#include "engine/storage/Prefs.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/presentation/effects/VFXPool.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/presentation/sound/SoundsCore.h"

namespace tarnline {
namespace {

// Null while there is no manager as well as when no league is set, so callers test the result
// before using it.
Handle<LeagueSettings> CurrentLeague() {
    return LeagueManager::instance ? LeagueManager::instance->currentLeague : nullptr;
}

/// Empty without a league.
std::string ChargerKey() {
    // The league's name is part of the key, so a league named "A" keeps its flag under
    // "ASoundKeyQVNK". Changing either part leaves flags that are already saved unread.
    return CurrentLeague() ? CurrentLeague()->LeagueName + "SoundKeyQVNK" : "";
}

bool IsMotorcycleLeague() {
    return CurrentLeague() && CurrentLeague()->League == Leagues::Event_Motor;
}

void PlayFlameSound() {
    if (SoundManager::instance && !IsMotorcycleLeague()) SoundManager::instance->PlaySound(AudioClipType::ExhaustFlame);
}

void SetNosSound(bool on) {
    if (const auto sounds = SoundManager::instance) on ? sounds->StartNosSound() : sounds->StopNosSound();
}

void FitFlames(Handle<Transform> outlet) {
    const auto properties = highway::RaceProperties::Instance();
    for (const auto& original : {properties->nitroFlame, properties->exhaustFlame, properties->exhaustSmoke}) {
        // Any of the three templates may be missing. The copy is made as a child of the outlet,
        // which is how Awake finds its parts afterwards.
        if (original) ExtensionMethods::ResetTransform(Instantiate(original, outlet)->transform);
    }
}

enum class Seating { ActivatedFirst, ActivatedInPlace };

/// Activated in place, a copy takes its own scale under the seat; activated first, it keeps the size it had in the
/// pool.
void SeatEffect(ParticleTypes type, Handle<Transform> seat, Seating seating = Seating::ActivatedFirst) {
    // The seat is tested before the pool is asked, so no effect is taken that has nowhere to go.
    if (!seat || !VFXPool::Instance) return;
    const auto effect = VFXPool::Instance->GetParticleFromPool(type);
    if (!effect) return;
    if (seating == Seating::ActivatedFirst) effect->gameObject->SetActive(true);
    effect->transform->SetParent(seat);
    if (seating == Seating::ActivatedInPlace) effect->gameObject->SetActive(true);
    // Position and angles are local, so they are cleared after the parent is set; done earlier,
    // they would not refer to the seat.
    effect->transform->SetLocalPosition(Vec3(0));
    effect->transform->SetLocalEulerAngles(Vec3(0));
}

}  // namespace

CONTENT_TYPE(ExhaustFX);

bool ExhaustFX::canSound() {
    // The league is tested first, so the preferences are read only with a real league's key. Only
    // a stored 1 counts as on.
    return CurrentLeague() && Prefs::GetInt(ChargerKey()) == 1;
}

void ExhaustFX::SetCanSound(bool value) {
    // Without a league the value is dropped.
    if (CurrentLeague()) Prefs::SetInt(ChargerKey(), value ? 1 : 0);
}

Handle<AudioSource> ExhaustFX::NewAudioSource(Handle<GameObject> go, std::string audioName, float minDistance,
                                              float maxDistance, float volume, Handle<AudioClip> clip, bool loop,
                                              bool playNow, bool destroyAfterFinished) {
    return SoundsCore::NewAudioSource(go, {.name = std::move(audioName),
                                           .minDistance = minDistance,
                                           .maxDistance = maxDistance,
                                           .volume = volume,
                                           .clip = clip,
                                           .loop = loop,
                                           .playNow = playNow,
                                           .destroyAfterFinished = destroyAfterFinished});
}

void ExhaustFX::Describe(Fields& fields) {
    fields("nitroFlames", nitroFlames)("nitroTrails", nitroTrails);
    fields("flamePoints", flamePoints)("nitroTrailPoint", nitroTrailPoint);
    fields("driftSmokePlaceHolder", driftSmokePlaceHolder)("dragTireSmokePlaceHolder", dragTireSmokePlaceHolder);
    fields("upgradeVFXPlaceHolder", upgradeVFXPlaceHolder);
    fields("exhaustFlameInterval", exhaustFlameInterval)("isTruck", isTruck);
}

void ExhaustFX::Awake() {
    for (const auto& outlet : flamePoints) FitFlames(outlet);
    // This must follow FitFlames, or the flames and smokes just created would be missing from the
    // lists. Inactive ones are included because the lists are not built again.
    exhaustFlames = GetComponentsInChildren<ExhaustFlame>(Search::IncludeInactive);
    exhaustSmokes = GetComponentsInChildren<ExhaustSmoke>(Search::IncludeInactive);

    SeatEffect(ParticleTypes::DriftTireSmoke, driftSmokePlaceHolder);
    SeatEffect(ParticleTypes::DragTireSmoke, dragTireSmokePlaceHolder);
    SeatEffect(ParticleTypes::Upgrade, upgradeVFXPlaceHolder);
    for (const auto& outlet : nitroTrailPoint) SeatEffect(ParticleTypes::NOS, outlet, Seating::ActivatedInPlace);
}

void ExhaustFX::OnEnable() {
    Listen(highway::RaceEventManager::OnGameStart, [this] {
        StopSmoke();
        StartExhaustFlame();
    });
    // The event switches only the sound. The nitro flames wait for StartNos and StopNos, which
    // switch the sound too.
    Listen(EventManager::OnNitroStatusChanged, [](bool status) { SetNosSound(status); });
    // Each car seats its own outlets; a new league brings a new car rather than changing this one.
    Listen(EventManager::OnLeagueLoaded, [] {});
    // Raising the flag here also ends a wait in progress, so the next trigger can fire at once.
    Listen(EventManager::OnActiveExhaustCharger, [this] {
        SetCanSound(true);
        exhaustAvailable = true;
    });
    if (isTruck) {
        Listen(EventManager::OnDriftAlternateExhaust, &ExhaustFX::AlternateExhuastAdapter);
    } else {
        Listen(EventManager::OnExplodeExhaust, &ExhaustFX::StartExhaustFlame);
    }
}

void ExhaustFX::StartExhaustFlameDrag() {
    for (const auto& flame : exhaustFlames) flame->Play();
    PlayFlameSound();
}

// With the default interval of 4.5 seconds, a burst at second 10 means that a trigger at 12 does
// nothing and one at 15 fires again, if canSound still holds.
void ExhaustFX::StartExhaustFlame() {
    if (!exhaustAvailable || !canSound()) return;
    exhaustAvailable = false;
    if (IsMotorcycleLeague()) return;
    StartExhaustFlameDrag();
    StartCoroutine(Rearm());
}

Routine ExhaustFX::Rearm() {
    co_await Seconds(exhaustFlameInterval);
    exhaustAvailable = true;
}

// With true the flames loop until a call with false clears the looping and stops them. The sound
// plays on both calls, and neither the preference nor the interval is consulted.
void ExhaustFX::AlternateExhuastAdapter(bool status) {
    for (const auto& flame : exhaustFlames) {
        flame->Play();
        flame->SetLooping(status);
        if (!status) flame->Stop();
    }
    PlayFlameSound();
}

void ExhaustFX::StartSmoke() {
    for (const auto& smoke : exhaustSmokes) smoke->Play();
}

void ExhaustFX::StopSmoke() {
    for (const auto& smoke : exhaustSmokes) smoke->Stop();
}

void ExhaustFX::StartNos() {
    for (const auto& flame : nitroFlames) flame->StartNos();
    // The sound belongs to the shared manager, so it is started once, however many flames the car
    // has.
    SetNosSound(true);
}

void ExhaustFX::StopNos() {
    for (const auto& flame : nitroFlames) flame->StopNos();
    SetNosSound(false);
}

void ExhaustFX::StartLightTrail() {
    for (const auto& trail : nitroTrails) trail->Play();
}

void ExhaustFX::StopLightTrail() {
    for (const auto& trail : nitroTrails) trail->Stop();
}

}  // namespace tarnline
