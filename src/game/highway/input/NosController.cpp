/*
 * Holds the nitro gauge and burns it down. Burning is a linear tween from the present value to 0
 * that writes through SetNosValue, so OnNosChanged reports the drain as it does any other change.
 * UseNosIfAvailable and UseNos start a burn, and ReleaseNos ends it, called by the tween when the
 * gauge is empty or by the race's end.
 */
#include "game/highway/input/NosController.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"

namespace tarnline::highway {
namespace {

constexpr float refillSeconds = 0.33f;

}  // namespace

CONTENT_TYPE(NosController);

// The time shrinks with the gauge, so the drain rate stays the same: when a full gauge lasts 5
// seconds, half a gauge lasts 2.5.
float NosBurnSeconds(float value, float nosTime) {
    return GameUtil::Normalize(value, 0, 1, 0, nosTime);
}

void NosController::Describe(Fields& fields) {
    fields("nosButton", nosButton)("nosFillerImage", nosFillerImage);
    fields("boundaryMin", boundaryMin)("boundaryMax", boundaryMax)("nosTime", nosTime);
}

void NosController::Awake() {
    if (const auto properties = RaceProperties::Instance()) nosTime = properties->nosTime;
}

void NosController::OnEnable() {
    Listen(RaceEventManager::OnRaceLevelCompleted, &NosController::ReleaseNos);
}

void NosController::OnDestroy() {
    nosTimerTween.Kill();
}

void NosController::SetNosValue(float value) {
    const float old = nosValue;
    nosValue = std::clamp(value, 0.0f, 1.0f);
    // Told after the value is stored, and also when clamping left it unchanged.
    OnNosChanged(old, nosValue);
}

void NosController::AddNos(float toAdd) {
    if (!nosRunning) return SetNosValue(nosValue + toAdd);
    // The running tween's length was set for the old value, so it is replaced. A gauge of 0.4
    // given 0.3 more burns for 3.5 seconds when a full one lasts 5. OnNosActive is not raised
    // again, as the burn goes on.
    nosTimerTween.Kill();
    SetNosValue(nosValue + toAdd);
    StartTimer();
}

void NosController::UseNosIfAvailable() {
    if (!NosAvailable()) return;
    StartTimer();
    OnNosActive();
}

// Skips the minimum that UseNosIfAvailable asks for, and burns whatever is there.
void NosController::UseNos(bool sendEvent) {
    StartTimer();
    if (sendEvent) OnNosActive();
}

void NosController::StartTimer() {
    nosTimerTween.Kill();
    nosRunning = true;
    nosTimerTween = tween::To(
                        this, [this] { return nosValue; }, [this](float value) { SetNosValue(value); }, 0.0f,
                        NosBurnSeconds(nosValue, nosTime))
                        .SetEase(Ease::Linear)
                        .OnComplete(this, [this] {
                            nosRunning = false;
                            ReleaseNos();
                        });
}

// Leaves the gauge at its value, so a burn cut short keeps the rest. OnNosRelease is raised even
// if nothing was burning.
void NosController::ReleaseNos() {
    nosRunning = false;
    nosTimerTween.Kill();
    OnNosRelease();
}

void NosController::UpdateNOS(float end) {
    tween::To(
        this, [this] { return nosValue; }, [this](float value) { SetNosValue(value); }, end, refillSeconds)
        .SetEase(Ease::Linear);
}

void NosController::SetNosFillerImage() {
    if (!nosFillerImage) return;
    Vec3 position = nosFillerImage->LocalPosition();
    // Between -70 and 0, half a gauge puts the filler at -35.
    position.y = GameUtil::Normalize(nosValue, 0, 1, boundaryMin, boundaryMax);
    nosFillerImage->SetLocalPosition(position);
}

}  // namespace tarnline::highway
