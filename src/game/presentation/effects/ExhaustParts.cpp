/*
 * Wraps the particle systems of exhaust and nitro so that a missing one is skipped. ExhaustPart
 * finds its system on first use, while NitroFlame collects its three as it wakes and moves from
 * catching to burning by a timer.
 */
#include "game/presentation/effects/ExhaustParts.h"

#include "engine/render/effects/ParticleSystem.h"

namespace tarnline {
namespace {

constexpr float catchSeconds = 0.16f;

}  // namespace

CONTENT_TYPE(ExhaustFlame);
CONTENT_TYPE(ExhaustSmoke);
CONTENT_TYPE(NitroTrail);
CONTENT_TYPE(NitroFlame);

Handle<ParticleSystem> ExhaustPart::System() {
    if (!system) system = GetComponent<ParticleSystem>();
    return system;
}

void ExhaustPart::Play() {
    if (System()) system->Play();
}

void ExhaustPart::Stop() {
    if (System()) system->Stop();
}

void ExhaustPart::SetLooping(bool looping) {
    if (System()) system->loop = looping;
}

void NitroFlame::Awake() {
    const auto stage = [this](int index) {
        // A flame with fewer than three children gets null for the missing stages.
        return index < transform->ChildCount() ? transform->GetChild(index)->GetComponent<ParticleSystem>() : nullptr;
    };
    inP = stage(0);
    loopP = stage(1);
    outP = stage(2);
}

void NitroFlame::StartNos() {
    if (inP) inP->Play();
    useNos = true;
    // The loop follows 0.16 seconds after the catch. A StopNos before that cancels the call.
    Invoke(&NitroFlame::PlayNitroFlameRoutine, catchSeconds);
}

void NitroFlame::PlayNitroFlameRoutine() {
    if (useNos && loopP) loopP->Play();
}

void NitroFlame::StopNos() {
    useNos = false;
    if (loopP) loopP->Stop();
    if (outP) outP->Play();
    CancelInvoke();
}

}  // namespace tarnline
