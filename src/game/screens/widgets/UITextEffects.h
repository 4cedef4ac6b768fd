#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A countdown's label: it throbs, flashes, and slides in and out. Its object has a text and a canvas group.
class UITextEffects : public Component {
public:
    void Describe(Fields& fields) override;

    /// Comes before all else, and starts the loops.
    void Initialize();
    void SetText(std::string_view msg);
    /// Puts it there, unseen.
    void PlaceText(Vec2 anchoredPos);
    void AnimatePos(Vec2 anchoredPos, float time, Ease easing, float fade);
    void SetScaleTime(float time) { scaleTime = time; }
    void ScaleAnimation();
    void ColorAnimation();

    float scaleTime = 0.12f;

private:
    Handle<Text> uiText;
    Handle<RectTransform> rectTransform;
    Handle<CanvasGroup> canvasGroup;
    bool scaleAnimation = false;
    bool colorAnimation = false;
    Vec3 initialScale{1};
    Vec3 endScale{0.9f};
    Color defaultColor;
    Color animationColor;
};

}  // namespace tarnline
