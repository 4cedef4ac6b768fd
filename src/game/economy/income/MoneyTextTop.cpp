/*
 * Shows the income per second above the car while a touch is held. A press starts `HoldRoutine`,
 * which after a short wait ramps up the look, rolls the label to the current income and starts
 * `MoneyRoutine` to keep it up to date and pulse it. Letting go runs `Release`, which ramps and
 * counts back to zero. `normalizationValue` drives colour, scale and particle rate together, while
 * `currentEarnMoneyPerSec` follows the figure on the label.
 */
#include "game/economy/income/MoneyTextTop.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/income/IncomePerSecondCalculator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/race/car/CarConfigurator.h"
#include "game/screens/widgets/Swell.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {
namespace {

constexpr Vec3 overTheRoof{0, 2, 0};
constexpr Vec3 initialScale{1.4f};
/// A tap is over sooner, and shows nothing.
constexpr float holdSeconds = 0.1f;
constexpr float mostCoinsPerSecond = 3;
/// The label catches up three times a second.
constexpr std::array catchUpSeconds{0.33f, 0.33f, 0.34f};
constexpr float pulseScale = 1.4f;
constexpr float pulseSeconds = 0.15f;

bool IsInUse() {
    return GeneralSettings::Instance()->MoneyTextAB();
}

float CurrentIncome() {
    return IncomePerSecondCalculator::instance->currentEarnMoney();
}

/// Turns the direction and blends the length, each evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = glm::cross(from, to);
    // Parallel, opposite or zero vectors have no axis to turn about, so they are blended in a
    // straight line.
    if (axis == Vec3()) return Lerp(from, to, t);
    // Halfway from (1, 0, 0) to (0, 2, 0) this turns 45 degrees, and the length becomes 1.5: about
    // (1.06, 1.06, 0).
    const Vec3 direction = AngleAxis(engine::AngleBetween(from, to) * t, Normalized(axis)) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

CONTENT_TYPE(MoneyTextTop);

void MoneyTextTop::Describe(Fields& fields) {
    fields("moneyColor", moneyColor)("endScale", endScale)("animationTime", animationTime)("moneyLabel", moneyLabel);
    fields("scaleAnimationTransform", scaleAnimationTransform)("earnScaleTransform", earnScaleTransform);
    fields.Action("MouseDown", this, &MoneyTextTop::MouseDown);
    fields.Action("MouseUp", this, &MoneyTextTop::MouseUp);
    fields.Action("Release", this, &MoneyTextTop::Release);
    fields.Action("MouseHold", this, &MoneyTextTop::MouseHold);
    fields.Action("TypeWriterAnimation", this, &MoneyTextTop::TypeWriterAnimation);
    fields.Action("UpdateTween", this, &MoneyTextTop::UpdateTween);
    fields.Action("CompleteTween", this, &MoneyTextTop::CompleteTween);
    fields.Action("StopMoneyRoutine", this, &MoneyTextTop::StopMoneyRoutine);
    fields.Action("StopHoldRoutine", this, &MoneyTextTop::StopHoldRoutine);
    fields.Action("EarnMoneyLocalAnimation", this, &MoneyTextTop::EarnMoneyLocalAnimation);
}

void MoneyTextTop::OnEnable() {
    Listen(PubSub::On<InputEventArgs>, &MoneyTextTop::OnTouch);
    Listen(LeagueManager::OnEvolveRoutineStarted, &MoneyTextTop::OnEvolveStarted);
    Listen(LeagueManager::OnEvolveRoutineEnded, &MoneyTextTop::OnEvolveEnded);
    Listen(EventManager::OnSceneLoaded, [this](Scenes scene) {
        // During an evolution the two evolve handlers decide whether the label shows, so a scene
        // load must not bring it back.
        if (!isEvolve) earnScaleTransform->gameObject->SetActive(scene != Scenes::DRAG);
    });
}

void MoneyTextTop::Start() {
    moneyParticle = GetComponentInChildren<ParticleSystem>();
    UpdateTween(normalizationValue);
    StartCoroutine(RideOnCar());
    if (!IsInUse()) gameObject->SetActive(false);
}

Routine MoneyTextTop::RideOnCar() {
    // The car may not be there yet, at the start or after an evolution.
    co_await WaitUntil([] { return static_cast<bool>(LeagueManager::instance->currentCar); });
    _carConfigurator = LeagueManager::instance->currentCar->GetComponent<CarConfigurator>();
    transform->SetParent(LeagueManager::instance->currentCar->transform, Keep::LocalPose);
    transform->SetLocalPosition(overTheRoof);
}

void MoneyTextTop::LateUpdate() {
    // The garage's camera goes with the garage, and the next one is fetched.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    const Vec3 angles = mainCamera->transform->EulerAngles();
    // Takes the camera's pitch and yaw without its roll. Set every frame, because the label is a
    // child of the car and would turn with it.
    transform->SetEulerAngles({angles.x, angles.y, 0});
}

// The old car is about to be destroyed, with all that rides on it.
void MoneyTextTop::OnEvolveStarted() {
    isEvolve = true;
    earnScaleTransform->gameObject->SetActive(false);
    transform->SetParent({}, Keep::LocalPose);
    // Stops a `RideOnCar` that is still waiting, which could put the label back on the old car;
    // `OnEvolveEnded` starts a new one.
    StopAllCoroutines();
}

void MoneyTextTop::OnEvolveEnded() {
    isEvolve = false;
    earnScaleTransform->gameObject->SetActive(true);
    StartCoroutine(RideOnCar());
}

void MoneyTextTop::OnTouch(const InputEventArgs& touch) {
    if (touch.onMouseDown) {
        MouseDown();
    } else if (touch.onMouseUp) {
        MouseUp();
    }
}

void MoneyTextTop::MouseDown() {
    if (!IsInUse()) return;
    // A new press replaces a wait that is still pending, so only one of them goes on to start the
    // ramp.
    StopHoldRoutine();
    holdWait = StartCoroutine(HoldRoutine());
}

void MoneyTextTop::MouseUp() {
    if (IsInUse()) Release();
}

Routine MoneyTextTop::HoldRoutine() {
    co_await Seconds(holdSeconds);
    hold = true;
    // While this is false `MoneyRoutine` leaves the label alone, so the opening count is not cut
    // short.
    holdRoutine = false;
    RampTo(1).SetEase(Ease::Linear).OnComplete(this, &MoneyTextTop::CompleteTween);
    TypeWriterAnimation(animationTime);
    // `Release` stops the cycle only when its count reaches zero, so after a quick second press
    // the old one may still run. Two at once would pulse out of step.
    StopMoneyRoutine();
    moneyCycle = StartCoroutine(MoneyRoutine());
}

Routine MoneyTextTop::MoneyRoutine() {
    while (true) {
        for (const float seconds : catchUpSeconds) {
            co_await Seconds(seconds);
            // The label rolls again only if the income has changed since its last count.
            if (hold && holdRoutine && currentEarnMoneyPerSec != CurrentIncome()) TypeWriterAnimation(seconds);
        }
        // The three waits add up to 0.33 + 0.33 + 0.34 = 1, so the label pulses once a second.
        EarnMoneyLocalAnimation();
    }
}

void MoneyTextTop::Release() {
    // A touch let go within `holdSeconds` ends here, before its ramp has begun.
    StopHoldRoutine();
    hold = false;
    RampTo(0);
    // The cycle runs on while the figure falls, but with `hold` off it no longer pulls the label
    // back up.
    CountTo(0, animationTime, Ease::Linear).OnComplete(this, &MoneyTextTop::StopMoneyRoutine);
}

Tween MoneyTextTop::RampTo(float end) {
    // The new ramp starts from wherever the old one had brought `normalizationValue`, so letting
    // go halfway does not make the look jump.
    animationTween.Kill();
    animationTween =
        tween::To(this, normalizationValue, end, animationTime).OnUpdate(this, [this, end] { UpdateTween(end); });
    return animationTween;
}

void MoneyTextTop::UpdateTween(float /*end*/) {
    moneyLabel->color = moneyColor.Evaluate(normalizationValue);
    scaleAnimationTransform->SetLocalScale(Slerp(initialScale, endScale, normalizationValue));
    // The ramp is clamped, not the rate: a rate clamped to 1 would stop growing a third of the way up the ramp.
    if (moneyParticle) moneyParticle->rate = mostCoinsPerSecond * Clamp01(normalizationValue);
}

void MoneyTextTop::TypeWriterAnimation(float time) {
    CountTo(CurrentIncome(), time, Ease::OutExpo);
}

Tween MoneyTextTop::CountTo(float end, float seconds, Ease ease) {
    // Read once for each count, so that all its steps are formatted against the same best income.
    const float best = IncomePerSecondCalculator::instance->GetBestIncome();
    // A count that starts from NaN would give NaN at each step and hand it on to the next count.
    if (std::isnan(currentEarnMoneyPerSec)) currentEarnMoneyPerSec = 0;
    typeWriterTween.Kill();
    typeWriterTween = tween::Value(this, currentEarnMoneyPerSec, end, seconds, [this, best](float value) {
        moneyLabel->SetText("$" + CalcUtils::FormatNumberMoney(value, best) + " / s");
    });
    typeWriterTween.SetEase(ease);
    moneyTween.Kill();
    // A twin of the tween above, with the same ends, time and ease: that one writes the text, this
    // one moves the field, so the next count starts from the figure on show. Callers hang their
    // `OnComplete` on this one.
    moneyTween = tween::To(this, currentEarnMoneyPerSec, end, seconds);
    return moneyTween.SetEase(ease);
}

void MoneyTextTop::EarnMoneyLocalAnimation() {
    childScaleTween.Kill();
    childScaleTween = Swell(earnScaleTransform, Vec3(1), Vec3(pulseScale), pulseSeconds, Ease::OutSine, Ease::OutSine);
}

}  // namespace tarnline
