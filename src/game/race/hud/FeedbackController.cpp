/*
 * Grades a gear shift by the needle's zone and answers with a badge, a haptic pulse and sometimes
 * a word. Shifts come in as an rpm event or through Feedbacker, and both end in Announce, which
 * restarts the Pop routine. Pop remembers the badge on show in activeTransform, so that the next
 * one can dismiss it.
 */
#include "game/race/hud/FeedbackController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/race/hud/RPMText.h"

namespace tarnline {
namespace {

constexpr int goodZone = 2;
constexpr float overshoot = 1.25f;
constexpr float dismissSeconds = 0.05f;
constexpr float growSeconds = 0.25f;
constexpr float settleSeconds = 0.15f;
constexpr float staySeconds = 1.5f;
constexpr float shrinkSeconds = 0.2f;

}  // namespace

CONTENT_TYPE(FeedbackController);

void FeedbackController::Describe(Fields& fields) {
    fields("feedbacks", feedbacks)("positiveTexts", positiveTexts)("_rpmTexter", _rpmTexter)("_text", _text);
    fields("punchVector", punchVector)("idealVector", idealVector);
    fields.Check(!positiveTexts.empty(), "needs at least one word of praise");
}

void FeedbackController::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    Log::Error(fmt::format("There's more than one FeedbackController! {} (Transform) - {} (FeedbackController)", Name(),
                           instance->Name()));
    Destroy(Handle<GameObject>(gameObject));
}

void FeedbackController::OnEnable() {
    Listen(EventManager::OnGearClickRPM,
           [this](float rpm) { Announce(RPMText::GetCursorStatus(RPMText::AngleOf(rpm))); });
}

// The bounds differ from those of the rpm event: a needle at 120 degrees is in zone 2 here, while
// an rpm that maps to 120 degrees is in zone 1.
void FeedbackController::Feedbacker(Handle<Gear> /*gear*/) {
    Announce(_rpmTexter->GetCursorStatus());
}

void FeedbackController::Announce(int zone) {
    // The other zones leave the last word of praise in the text.
    if (zone == goodZone) _text->SetText(positiveTexts[Random::Range(0, static_cast<int>(positiveTexts.size()))] + "!");
    EventManager::instance->SendHapticPulse(zone == goodZone ? HapticType::Medium : HapticType::Heavy);
    // A routine stopped here never reaches its last line, so activeTransform still names its badge
    // and the new Pop can shrink it.
    _popRoutine.Stop();
    _popRoutine = StartCoroutine(Pop(feedbacks[zone]));
}

Routine FeedbackController::Pop(Handle<Transform> badge) {
    if (activeTransform) {
        // A badge that is still growing would outlast its dismissal.
        tween::Complete(activeTransform);
        tween::Scale(activeTransform, 0.0f, dismissSeconds);
    }
    activeTransform = badge;
    tween::Sequence(badge)
        .Append(tween::Scale(badge, idealVector * overshoot, growSeconds))
        .Append(tween::Scale(badge, idealVector, settleSeconds))
        .Join(tween::PunchRotation(badge, punchVector, settleSeconds));
    // The sequence is not awaited, so its 0.4 seconds are part of this wait and the settled badge
    // stays for about 1.1.
    co_await Seconds(staySeconds);
    tween::Scale(badge, 0.0f, shrinkSeconds);
    activeTransform = {};
}

}  // namespace tarnline
