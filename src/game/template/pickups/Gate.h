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
    void OnInteract(Vec3 playerPosition) override;

    GateReward gateRewardType = GateReward::ADD;
    float gateRewardCount = 0;
    Handle<CanvasGroup> gateInner;
    /// Without it the gate does nothing, and reports nothing.
    bool animate = true;

    Handle<ParticleSystem> particle;
    Handle<Text> rewardText;
    float initialScaleY = 1;
};

}  // namespace tarnline::runner
