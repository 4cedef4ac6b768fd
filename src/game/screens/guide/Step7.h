#pragma once

#include "game/screens/guide/JTutorialStepBase.h"

namespace tarnline {

/// Take the formula car. The step shows nothing until the car has become free.
class Step7 : public IHighlightedStep {
public:
    static inline Event<> OnStartExternalStep;
    static inline Event<> OnEndExternalStep;
    static void StartExternalStep() { OnStartExternalStep(); }
    static void EndExternalStep() { OnEndExternalStep(); }

    static bool StepCompleted();
    static void SetStepCompleted(bool completed);

    void StartStep() override;
    void EndStep() override;

private:
    void OnEnable() override;
    void StartStepExternal();
};

}  // namespace tarnline
