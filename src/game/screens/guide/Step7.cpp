/*
 * Hooks its button when the step starts, but lifts it only on an outside event, and stores that
 * the step is done so a later start event shows nothing.
 */
#include "game/screens/guide/Step7.h"

#include "game/core/storage/StoredInt.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"

namespace tarnline {
namespace {

constexpr StoredInt done{"JT_Step7"};

}  // namespace

CONTENT_TYPE(Step7);

bool Step7::StepCompleted() {
    return done.Get() == 1;
}

void Step7::SetStepCompleted(bool completed) {
    done.Set(completed);
}

void Step7::OnEnable() {
    Listen(OnStartExternalStep, &Step7::StartStepExternal);
    Listen(OnEndExternalStep, &Step7::EndStep);
}

void Step7::StartStep() {
    buttonDefiner->OnActivate();
}

void Step7::StartStepExternal() {
    if (!StepCompleted()) StartCoroutine(PresentOnceInView());
}

void Step7::EndStep() {
    // Stopped first, or a presentation still waiting could come up after the step has ended.
    StopAllCoroutines();
    SetStepCompleted(true);
    Withdraw();
}

}  // namespace tarnline
