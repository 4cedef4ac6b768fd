#pragma once

#include "game/screens/guide/JTutorialStepBase.h"

namespace tarnline {

struct InputEventArgs;

/// Buy the first tuning. The guide then has a word of praise, which any press ends.
class Step3 : public IHighlightedStep {
public:
    static inline Event<> TriggerIntermediaryStepEvent;
    static void OnTriggerIntermediaryStep() { TriggerIntermediaryStepEvent(); }

    /// Whether the player can buy the first tuning in the league that is current, or has bought it already. The steps
    /// up to this one point at it behind the backdrop, where no drift can earn its price.
    static bool RustWithinReach();

    void Describe(Fields& fields) override;

    void StartStep() override;
    void IntermediaryStep() override;
    void EndStep() override;

private:
    void OnEnable() override;
    void OnTouch(const InputEventArgs& touch);
    void WaitFirstTap();
    Routine LiftOnceInView();
    void BringIntoView() override;
    void Present() override;
    void Lift() override;

    std::string intermadiateDialogText;
    /// The lifted button's anchored x. Without one it stays where it was.
    std::optional<float> posX;
};

}  // namespace tarnline
