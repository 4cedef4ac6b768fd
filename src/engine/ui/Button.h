#pragma once

#include "engine/assets/Calls.h"
#include "engine/ui/Element.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

struct CanvasPen;

/// Clicked through any raycast target at or below it. Its looks are made while drawing, so they never fight with a
/// tween of its scale or colour.
class Button : public Element, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Active, enabled, interactable, and allowed by the groups above.
    bool IsInteractable() const;
    /// Runs the calls bound in the scene and then the listeners, whether or not the button is interactable.
    void Click();

    /// Gives the pen of this tree the pressed or the disabled look.
    void Style(CanvasPen& pen) const;

    Event<> onClick;
    bool interactable = true;
    /// Only the button's own `interactable` greys it, so a screen that fades out keeps its colours.
    bool greyWhenDisabled = true;
    /// 1 gives no pressed look at all.
    float pressedScale = 0.94f;

private:
    void OnDisable() override { held = false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;
    float PressDepth() const;

    Calls calls;
    bool held = false;
    double releaseTime = -infinity;
};

}  // namespace engine
