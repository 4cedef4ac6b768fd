#pragma once

#include "game/Prelude.h"
#include "game/presentation/effects/ExhaustParts.h"

namespace tarnline {

/// All that a car gives off. As it wakes, it fits flames to the exhausts and takes its other effects from the pool.
class ExhaustFX : public Component {
public:
    /// The current league's car has the tuning that makes it backfire in the garage.
    static bool canSound();
    static void SetCanSound(bool value);

    static Handle<AudioSource> NewAudioSource(Handle<GameObject> go, std::string audioName, float minDistance,
                                              float maxDistance, float volume, Handle<AudioClip> clip, bool loop,
                                              bool playNow, bool destroyAfterFinished);

    void Describe(Fields& fields) override;

    /// The backfire of a shift.
    void StartExhaustFlameDrag();
    /// The same, but only if `canSound`, and once in `exhaustFlameInterval`.
    void StartExhaustFlame();

    void StartSmoke();
    void StopSmoke();
    void StartNos();
    void StopNos();
    void StartLightTrail();
    void StopLightTrail();

private:
    void Awake() override;
    void OnEnable() override;
    void AlternateExhuastAdapter(bool status);
    Routine Rearm();

    std::vector<Handle<NitroFlame>> nitroFlames;
    std::vector<Handle<NitroTrail>> nitroTrails;
    std::vector<Handle<Transform>> flamePoints;
    /// An opponent has none: the player's nitro lights every one in the scene.
    std::vector<Handle<Transform>> nitroTrailPoint;
    Handle<Transform> driftSmokePlaceHolder;
    Handle<Transform> dragTireSmokePlaceHolder;
    Handle<Transform> upgradeVFXPlaceHolder;
    float exhaustFlameInterval = 4.5f;
    /// Its flames burn throughout a drift, in place of one burst at the end.
    bool isTruck = false;

    std::vector<Handle<ExhaustFlame>> exhaustFlames;
    std::vector<Handle<ExhaustSmoke>> exhaustSmokes;
    bool exhaustAvailable = true;
};

}  // namespace tarnline
