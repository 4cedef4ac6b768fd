#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Names the particle system on its object for the `ExhaustFX`. It does nothing without one.
class ExhaustPart : public Component {
public:
    void Play();
    void Stop();
    void SetLooping(bool looping);

private:
    Handle<ParticleSystem> System();

    Handle<ParticleSystem> system;
};

class ExhaustFlame : public ExhaustPart {};
class ExhaustSmoke : public ExhaustPart {};
class NitroTrail : public ExhaustPart {};

/// A flame in three stages, which are its first three children: it catches, burns and goes out.
class NitroFlame : public Component {
public:
    void StartNos();
    void StopNos();

private:
    void Awake() override;
    void PlayNitroFlameRoutine();

    Handle<ParticleSystem> inP;
    Handle<ParticleSystem> loopP;
    Handle<ParticleSystem> outP;
    bool useNos = false;
};

}  // namespace tarnline
