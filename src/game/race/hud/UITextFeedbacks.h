#pragma once

#include "game/Prelude.h"

namespace tarnline {

enum class DragFeedback;

/// The label of one grade.
struct TextFeedbackTypeMap {
    DragFeedback feedbackType{};
    Handle<Text> feedbackText;

    void Describe(Fields& fields);

    void OnActive() const { Snap(true); }
    void OnDeactive() const { Snap(false); }
    void OnActive(float time) const;
    void OnDeactive(float time) const;
    void PlayInAnimation(Vec2 inAnchor) const;
    void PlayOutAnimation(Vec2 outAnchor) const;

private:
    void Snap(bool shown) const;
    void Slide(Vec2 from, Vec2 to, float seconds, Ease ease) const;
};

/// The race in words. A live text names where the needle is now; a response grades a launch or a shift, and leaves by
/// itself. The automatic-gear variant shows neither.
class UITextFeedbacks : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the labels their words, and hides them.
    void Initialize();

    void SetInstantLaunchFeedback(DragFeedback grade) { ShowLive(instantLaunchFeedbacks, grade); }
    void SetInstantFeedback(DragFeedback grade) { ShowLive(instantFeedbacks, grade); }
    void SetLaunchResponseFeedback(DragFeedback grade);
    void SetResponseFeedback(DragFeedback grade);
    void DisableInstantFeedback();
    /// Sends the responses away.
    void DisableAllFeedback();

private:
    using Labels = std::vector<TextFeedbackTypeMap>;

    void OnEnable() override;

    void PutAway();
    static void ShowLive(const Labels& labels, DragFeedback grade);
    void Respond(const Labels& labels, DragFeedback grade, const RectTransform& from, const RectTransform& to);

    Labels instantFeedbacks;
    Labels instantLaunchFeedbacks;
    Labels responseFeedbacks;
    Labels responseLaunchFeedbacks;
    Handle<RectTransform> inRect;
    Handle<RectTransform> outRect;
    Handle<RectTransform> beforeLaunchinRect;
    Handle<RectTransform> beforeLaunchoutRect;
};

}  // namespace tarnline
