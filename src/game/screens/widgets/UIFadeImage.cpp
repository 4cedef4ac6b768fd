/*
 * Plays one fade up, hold and fade down on the canvas group whenever the league animation event
 * arrives, and keeps the group transparent otherwise.
 */
#include "engine/tween/UiTweens.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {

/// A flash over the move to another league.
class UIFadeImage : public Component {
    static constexpr float peakAlpha = 0.3f;
    static constexpr float riseSeconds = 0.5f;
    static constexpr float holdSeconds = 0.1f;
    static constexpr float fallSeconds = 0.6f;

    void Awake() override { canvasGroup = GetComponent<CanvasGroup>(); }
    void OnEnable() override { Listen(UIEventManager::OnPlayLoadLeagueAnim, &UIFadeImage::Flash); }
    void Start() override { canvasGroup->alpha = 0; }

    void Flash() {
        // A flash that interrupts another begins again from zero instead of from a half-raised
        // alpha.
        tween::Kill(canvasGroup);
        canvasGroup->alpha = 0;
        // The steps run in turn: 0.5 s up to 0.3, 0.1 s held, 0.6 s down, 1.2 s in all.
        tween::Sequence(canvasGroup)
            .Append(tween::Fade(canvasGroup, peakAlpha, riseSeconds).SetEase(Ease::OutSine))
            .AppendInterval(holdSeconds)
            .Append(tween::Fade(canvasGroup, 0, fallSeconds).SetEase(Ease::InSine));
    }

    Handle<CanvasGroup> canvasGroup;
};

CONTENT_TYPE(UIFadeImage);

}  // namespace tarnline
