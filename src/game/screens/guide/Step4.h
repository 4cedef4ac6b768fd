#pragma once

#include "game/screens/guide/JTutorialStepBase.h"

namespace tarnline {

/// Drift into the first offer, and take it.
class Step4 : public JTutorialStepBase {
public:
    /// An offer has appeared before the first bonus was claimed.
    static inline Event<> TriggerIntermediaryStepEvent;
    static void OnTriggerIntermediaryStep() { TriggerIntermediaryStepEvent(); }

    void Describe(Fields& fields) override;

    void StartStep() override;
    void IntermediaryStep() override { intermadiaryStepTriggered = true; }
    void EndStep() override;

    bool intermadiaryStepTriggered = false;

private:
    void OnEnable() override { Listen(TriggerIntermediaryStepEvent, &Step4::IntermediaryStep); }
    void Pass();

    /// The hook on the other A/B copy of the bonus screen, the one with the dial.
    Handle<TutorialButtonDefinerBase> buttonDefinerA;
};

}  // namespace tarnline
