#pragma once

#include "game/template/GateReward.h"
#include "game/template/pickups/InteractionBase.h"

namespace tarnline::runner {

/// "x3", "/2", "+5" or "-5".
std::string GateLabel(GateReward type, float count);

/// Fades and bounces as the player passes, and reports its reward.
class Gate : public InteractionBase {
public:
    void Describe(Fields& fields) override;

    void SetRewardText();

private:
    void Start() override;
    void OnDestroy() override;
    void OnInteract(Vec3 playerPosition) override;
    /// The gate's busy time, which nothing waits on yet.
    Routine GateRoutine();

    GateReward gateRewardType = GateReward::ADD;
    float gateRewardCount = 0;
    Handle<CanvasGroup> gateInner;
    /// Without it the gate does nothing, and reports nothing.
    bool animate = true;

    Handle<ParticleSystem> particle;
    Tween gateFadeAnim;
    tween::Sequence scaleAnim;
    float initialScaleY = 1;
    Handle<Text> rewardText;
};

}  // namespace tarnline::runner
