#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"

namespace tarnline {

/// Covers the way to a race, or to an event league. It outlasts its screen: the race's own comes up beneath it.
class InGameLoadingScreen : public Component {
public:
    static inline Handle<InGameLoadingScreen> instance;

    void Describe(Fields& fields) override;

    /// Lifts the cover at once.
    void KillAllRoutines();
    /// Runs the animation for the shortest time, and lifts the cover without waiting for a race.
    Routine LoadEventMap();

    // For the animation to call.
    void RotateWheel();
    void LoadingText();

private:
    void Awake() override;
    void OnEnable() override;
    void UIEventManagerOnOnChangeScreen(UIScreenType screen);
    Routine LoadUI();
    void End();

    Handle<Image> loadingWheel;
    Handle<Text> loadingText;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Animator> _animator;
};

}  // namespace tarnline
