/*
 * Drives four sets of labels, a live and a response set each for the launch and for shifts, with
 * labels matched by grade. Live labels switch on and off at once; a response fades and slides in
 * while the rest of its set goes out, and a delayed call later sends the responses away. The
 * automatic mode stops new texts from being shown, but the calls that hide them work in either
 * mode.
 */
#include "game/race/hud/UITextFeedbacks.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/race/car/GearProperties.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr float fadeSeconds = 0.33f;
constexpr float slideInSeconds = 0.3f;
constexpr float slideOutSeconds = 0.4f;
constexpr float responseSeconds = 1.5f;
constexpr float putAwaySeconds = 0.001f;

/// A label whose grade has no message keeps its text.
void Word(const std::vector<TextFeedbackTypeMap>& labels, const std::vector<TextFeedbackMap>& messages) {
    for (const TextFeedbackTypeMap& label : labels) {
        // If a grade has several messages, the first one is used.
        const auto found = std::ranges::find(messages, label.feedbackType, &TextFeedbackMap::feedbackType);
        if (found != messages.end()) label.feedbackText->SetText(found->message);
    }
}

void SendAway(const TextFeedbackTypeMap& label, const RectTransform& to) {
    label.OnDeactive(fadeSeconds);
    label.PlayOutAnimation(to.AnchoredPosition());
}

}  // namespace

void TextFeedbackTypeMap::Describe(Fields& fields) {
    fields("feedbackType", feedbackType)("feedbackText", feedbackText);
}

// Sets the alpha along with the active flag, so a label switched on here is opaque whatever its
// alpha was before.
void TextFeedbackTypeMap::Snap(bool shown) const {
    feedbackText->color.a = 1;
    feedbackText->gameObject->SetActive(shown);
}

void TextFeedbackTypeMap::OnActive(float time) const {
    feedbackText->color.a = 0;
    feedbackText->gameObject->SetActive(true);
    tween::Fade(feedbackText, 1, time);
}

// The object stays active after the fade and is merely transparent; only Snap switches it off.
void TextFeedbackTypeMap::OnDeactive(float time) const {
    feedbackText->gameObject->SetActive(true);
    tween::Fade(feedbackText, 0, time);
}

void TextFeedbackTypeMap::PlayInAnimation(Vec2 inAnchor) const {
    Slide(inAnchor, Vec2(0), slideInSeconds, Ease::OutSine);
}

// Starts from the zero position, not from where the label is now, so a label that is already out
// jumps back and makes the slide again, unseen if its alpha is 0.
void TextFeedbackTypeMap::PlayOutAnimation(Vec2 outAnchor) const {
    Slide(Vec2(0), outAnchor, slideOutSeconds, Ease::InSine);
}

void TextFeedbackTypeMap::Slide(Vec2 from, Vec2 to, float seconds, Ease ease) const {
    const auto rect = feedbackText->GetComponent<RectTransform>();
    // A slide still running would go on pulling the label towards its old target.
    tween::Kill(rect);
    rect->SetAnchoredPosition(from);
    tween::AnchorPos(rect, to, seconds).SetEase(ease);
}

CONTENT_TYPE(UITextFeedbacks);

void UITextFeedbacks::Describe(Fields& fields) {
    fields("instantFeedbacks", instantFeedbacks)("instantLaunchFeedbacks", instantLaunchFeedbacks);
    fields("responseFeedbacks", responseFeedbacks)("responseLaunchFeedbacks", responseLaunchFeedbacks);
    fields("inRect", inRect)("outRect", outRect);
    fields("beforeLaunchinRect", beforeLaunchinRect)("beforeLaunchoutRect", beforeLaunchoutRect);
}

void UITextFeedbacks::OnEnable() {
    // The labels outlive the race, and the next one is in view before it initialises them.
    Listen(EventManager::OnSceneLoaded, &UITextFeedbacks::PutAway);
}

void UITextFeedbacks::Initialize() {
    const auto properties = GearProperties::Instance();
    Word(instantFeedbacks, properties->instantFeedbacks);
    Word(responseFeedbacks, properties->responseShiftUpFeedbacks);
    Word(instantLaunchFeedbacks, properties->instantLaunchFeedbacks);
    Word(responseLaunchFeedbacks, properties->responseLaunchFeedbacks);
    PutAway();
}

void UITextFeedbacks::PutAway() {
    DisableInstantFeedback();
    for (const Labels* labels : {&responseFeedbacks, &responseLaunchFeedbacks}) {
        for (const auto& label : *labels) label.OnDeactive(putAwaySeconds);
    }
}

// A grade that no label carries switches the whole set off.
void UITextFeedbacks::ShowLive(const Labels& labels, DragFeedback grade) {
    if (GeneralSettings::Instance()->autoMode()) return;
    for (const auto& label : labels) label.feedbackType == grade ? label.OnActive() : label.OnDeactive();
}

void UITextFeedbacks::SetLaunchResponseFeedback(DragFeedback grade) {
    Respond(responseLaunchFeedbacks, grade, *beforeLaunchinRect, *beforeLaunchoutRect);
}

void UITextFeedbacks::SetResponseFeedback(DragFeedback grade) {
    Respond(responseFeedbacks, grade, *inRect, *outRect);
}

void UITextFeedbacks::Respond(const Labels& labels, DragFeedback grade, const RectTransform& from,
                              const RectTransform& to) {
    if (GeneralSettings::Instance()->autoMode()) return;
    for (const auto& label : labels) {
        if (label.feedbackType == grade) {
            label.OnActive(fadeSeconds);
            label.PlayInAnimation(from.AnchoredPosition());
        } else {
            // This covers the whole rest of the set, so the last response leaves as the new one
            // arrives.
            SendAway(label, to);
        }
    }
    // NONE only sends labels away. It returns before the timer is touched, so a call left waiting
    // by an earlier grade still comes.
    if (grade == DragFeedback::NONE) return;
    // Restarts the wait. Without this, a response given 1 s after another would be sent away after
    // 0.5 s instead of 1.5 s.
    CancelInvoke();
    Invoke(&UITextFeedbacks::DisableAllFeedback, responseSeconds);
}

void UITextFeedbacks::DisableInstantFeedback() {
    for (const Labels* labels : {&instantFeedbacks, &instantLaunchFeedbacks}) {
        for (const auto& label : *labels) label.OnDeactive();
    }
}

void UITextFeedbacks::DisableAllFeedback() {
    for (const Labels* labels : {&responseFeedbacks, &responseLaunchFeedbacks}) {
        for (const auto& label : *labels) SendAway(label, *outRect);
    }
}

}  // namespace tarnline
