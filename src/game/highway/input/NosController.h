#pragma once

#include "game/Prelude.h"

namespace tarnline::highway {

/// Seconds that a gauge of `value` (0 to 1) burns, when a full one lasts `nosTime`.
float NosBurnSeconds(float value, float nosTime);

/// The player's nitro gauge, from 0 to 1: overtakes and pickups fill it, and it drains while the nitro burns.
class NosController : public Component {
public:
    /// The least gauge that fires.
    static constexpr float minimumToFire = 0.09f;

    void Describe(Fields& fields) override;

    Event<> OnNosActive;
    Event<> OnNosRelease;
    Event<float, float> OnNosChanged;

    float NosValue() const { return nosValue; }
    /// Clamped to 0..1; tells `OnNosChanged`.
    void SetNosValue(float value);

    /// A burning gauge drains on from its new value.
    void AddNos(float toAdd);
    void UseNosIfAvailable();
    bool NosAvailable() const { return nosValue >= minimumToFire; }
    void StartTimer();
    void ReleaseNos();
    void UseNos(bool sendEvent);
    void UpdateNOS(float end);
    void SetNosFillerImage();
    void RaceCompleted() { StopAllCoroutines(); }
    bool IsRunning() const { return nosRunning; }

    Handle<Button> nosButton;
    Handle<RectTransform> nosFillerImage;
    float boundaryMin = -70;
    float boundaryMax = 0;
    float nosTime = 5;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    float nosValue = 0;
    Tween nosTimerTween;
    bool nosRunning = false;
};

}  // namespace tarnline::highway
