/*
 * Draws the race's display: speed and progress gauges, place, nitro, rival markers and the opening
 * countdown. Most values are pushed in through the setters, while the nitro bar reads its own from
 * the player's car at each update. When the player's car first spawns, RaceCountdown starts the
 * timer routine on the screen, and that routine turns the lights and starts the game. At game
 * start the rivals' markers are switched on by their indicator number, and after each frame's
 * updates their names are spread so that they do not overlap.
 */
#include "game/highway/hud/RacingGameScreen.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/NosController.h"
#include "game/highway/traffic/StartAndFinish.h"
#include "game/presentation/sound/HapticManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/widgets/UITextEffects.h"

namespace tarnline::highway {
namespace {

constexpr float gaugeSeconds = 0.33f;
constexpr float kmhToMph = 0.621f;
constexpr float enterSeconds = 0.1f;
constexpr float leaveSeconds = 0.12f;
constexpr float leaveAlpha = 0.33f;
constexpr float beat = 1.1f;

// Each call drops the running glide and starts a new one from the fill now shown, so frequent
// calls never leave two tweens pulling at one image. Amounts outside 0 to 1 are clamped.
void Gauge(const Handle<Image>& image, float amount) {
    if (!image) return;
    tween::Kill(image);
    tween::Fill(image, std::clamp(amount, 0.0f, 1.0f), gaugeSeconds);
}

}  // namespace

CONTENT_TYPE(RaceProgressAIUI);
CONTENT_TYPE(RacingGameScreen);
CONTENT_TYPE(RaceCountdown);
CONTENT_TYPE(NitroBar);

void NitroBar::Describe(Fields& fields) {
    fields("filler", filler);
}

// Any link may still be missing while the race is being built; the bar then keeps its last fill.
void NitroBar::Update() {
    const auto race = RaceController::instance;
    if (!filler || !race || !race->playerCar || !race->playerCar->nosController) return;
    filler->fillAmount = race->playerCar->nosController->NosValue();
}

void RaceProgressAIUI::Describe(Fields& fields) {
    fields("carNameText", carNameText)("anchorYMin", anchorYMin)("anchorYMax", anchorYMax);
}

void RaceProgressAIUI::Awake() {
    rect = GetComponent<RectTransform>();
    // Remembers where the name rests, so that LiftName sets an offset from that place and repeated
    // lifts do not add up.
    if (carNameText) nameHome = carNameText->Rectangle().AnchoredPosition();
}

void RaceProgressAIUI::LiftName(float lift) {
    if (carNameText) carNameText->Rectangle().SetAnchoredPosition(nameHome + Vec2(0, lift));
}

float RaceProgressAIUI::NameHeight() const {
    return carNameText ? carNameText->Rectangle().Size().y : 0;
}

void RaceProgressAIUI::SetName(std::string_view name) {
    if (carNameText) carNameText->SetText(name);
}

// Moves the marker in height only; its x is read back and kept.
void RaceProgressAIUI::SetPos(float clampedVal) {
    if (!rect) return;
    const Vec2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, GameUtil::Normalize(clampedVal, 0, 1, anchorYMin, anchorYMax)});
}

void RacingGameScreen::Describe(Fields& fields) {
    fields("progressFiller", progressFiller)("speedFiller", speedFiller)("posText", posText)("possixText", possixText);
    fields("speedText", speedText)("KMHText", KMHText)("timeCounterRect", timeCounterRect);
    fields("timeCounterText", timeCounterText)("textEffectA", textEffectA)("textEffectB", textEffectB);
    fields("timerArea", timerArea)("aiProgressUis", aiProgressUis)("countDownClip", countDownClip);
    fields("useMPH", useMPH)("boundXIn", boundXIn)("boundXOut", boundXOut)("mid", mid);
}

void RacingGameScreen::Awake() {
    if (!instance) instance = this;
}

void RacingGameScreen::OnDestroy() {
    if (instance.Get() == this) instance = {};
    if (timeCounterRect) tween::Kill(timeCounterRect);
    if (timeCounterText) tween::Kill(timeCounterText);
}

void RacingGameScreen::OnEnable() {
    // The unit follows the setting from its next change on; until then the speed is in km/h.
    Listen(EventManager::OnSpeedUnitSettingsChanged, [this](bool mph) {
        useMPH = mph;
        if (KMHText) KMHText->SetText(mph ? "mph" : "kmH");
    });
    // Each rival of the race shows its marker; the others stay hidden.
    Listen(RaceEventManager::OnGameStart, [this] {
        if (!RaceController::instance) return;
        for (const auto& car : RaceController::instance->allCars)
            if (car && car->type == CarType::AI) SetupAiProgressUI(car->indicatorID, car->GetCarName());
    });
}

// Runs after the frame's Update calls, so the names are spread from the heights the markers were
// given in them.
void RacingGameScreen::LateUpdate() {
    SpreadMarkerNames();
}

void RacingGameScreen::SpreadMarkerNames() {
    // By height, and level ones always in the same order, so that their names do not swap from frame to frame.
    shownMarkers.clear();
    for (size_t id = 0; id < aiProgressUis.size(); ++id) {
        const auto& marker = aiProgressUis[id];
        // Hidden markers are left out, or their unseen names would push visible ones up. Missing
        // ones are skipped too, which lets the loop below use each id unchecked.
        if (marker && marker->rect && marker->gameObject->IsActiveSelf())
            shownMarkers.emplace_back(marker->rect->AnchoredPosition().y, id);
    }
    std::ranges::sort(shownMarkers);
    // From the last in the race up: a name that would overlap the one below it rises just clear of it.
    float clear = -std::numeric_limits<float>::infinity();
    // With names 30 high and markers at 100, 110 and 200, the first stays and sets clear to 130;
    // the second lifts by 20 and sets clear to 160; the third stays. A lift of 0 also brings a
    // name back home once there is room. The first name can't rise, because clear starts at minus
    // infinity.
    for (const auto& [y, id] : shownMarkers) {
        const float lift = std::max(0.0f, clear - y);
        aiProgressUis[id]->LiftName(lift);
        // Measured from the lifted name, not from its marker, so one push carries on through a
        // whole cluster.
        clear = y + lift + aiProgressUis[id]->NameHeight();
    }
}

// The unit changes the digits alone: 100 km/h reads 62 in mph, while the gauge shows the share the
// caller gives.
void RacingGameScreen::SetSpeedFiller(float fillAmount, float currentSpeed) {
    Gauge(speedFiller, fillAmount);
    if (speedText) speedText->SetText(fmt::format("{:.0f}", useMPH ? currentSpeed * kmhToMph : currentSpeed));
}

void RacingGameScreen::SetProgressFiller(float fillAmount) {
    Gauge(progressFiller, fillAmount);
}

// Takes the car's indicatorID as an index into aiProgressUis; an id outside the list, or one with
// an empty place, is ignored.
void RacingGameScreen::UpdateRaceAIProgressUI(int id, float progress) {
    if (id < 0 || id >= std::ssize(aiProgressUis) || !aiProgressUis[size_t(id)]) return;
    aiProgressUis[size_t(id)]->SetPos(progress);
}

void RacingGameScreen::SetupAiProgressUI(int id, std::string_view carName) {
    if (id < 0 || id >= std::ssize(aiProgressUis) || !aiProgressUis[size_t(id)]) return;
    aiProgressUis[size_t(id)]->gameObject->SetActive(true);
    aiProgressUis[size_t(id)]->SetName(carName);
}

void RacingGameScreen::SetPosText(int playerPos) {
    if (posText) posText->SetText(std::to_string(playerPos));
    if (possixText) possixText->SetText(GameUtil::GetPossix(playerPos));
}

void RacingGameScreen::LightPulse() {
    if (HapticManager::Instance) HapticManager::Instance->TriggerLightImpact();
}

// Counted from the call, "3" enters at 2 s, "2" at 3.1 s, "1" with the yellow light at 4.2 s and
// "GO!" at 5.3 s; green and the start come at 5.63 s. The branch without labels keeps the same
// times: 2 + 2.2 = 4.2 s for yellow and 1.43 s more for green. Change a wait in one and the other
// must follow.
Routine RacingGameScreen::RaceTimerRoutine() {
    co_await Seconds(2);
    if (!textEffectA || !textEffectB) {
        // Without its labels the countdown keeps only its time and its lights.
        Log::Error("The race's countdown needs its two labels, textEffectA and textEffectB");
        co_await Seconds(2 * beat);
        if (RacingTrafficLights::instance) RacingTrafficLights::instance->OpenLights(TLightType::YELLOW);
        co_await Seconds(beat + 0.33f);
        if (RacingTrafficLights::instance) RacingTrafficLights::instance->OpenLights(TLightType::GREEN);
        RaceEventManager::StartGame();
        co_return;
    }
    // An earlier countdown leaves this rect shrunk to 0, so its size is restored first.
    if (timeCounterRect) timeCounterRect->SetLocalScale(Vec3(1));
    // These references are used across the waits below, so both labels must outlive the countdown.
    auto& a = *textEffectA;
    auto& b = *textEffectB;
    for (auto* label : {&a, &b}) {
        label->SetScaleTime(0.12f);
        label->Initialize();
    }
    if (timerArea) timerArea->SetActive(true);

    // Two labels take turns so that one number can leave while the next enters: a carries "3" and
    // "1", b carries "2" and "GO!". A label gets its next text only after its exit, which takes
    // 0.12 s of a 1.1 s beat.
    a.SetText("3");
    a.PlaceText(boundXIn);
    if (SoundManager::instance && countDownClip) SoundManager::instance->PlaySound(countDownClip);
    LightPulse();
    b.SetText("2");
    b.PlaceText(boundXIn);
    a.AnimatePos(mid, enterSeconds, Ease::InSine, 1);
    co_await Seconds(beat);

    LightPulse();
    a.AnimatePos(boundXOut, leaveSeconds, Ease::InSine, leaveAlpha);
    b.AnimatePos(mid, enterSeconds, Ease::InSine, 1);
    co_await Seconds(beat);

    LightPulse();
    a.SetText("1");
    a.PlaceText(boundXIn);
    b.AnimatePos(boundXOut, leaveSeconds, Ease::InSine, leaveAlpha);
    a.AnimatePos(mid, enterSeconds, Ease::InSine, 1);
    if (RacingTrafficLights::instance) RacingTrafficLights::instance->OpenLights(TLightType::YELLOW);
    co_await Seconds(beat);

    b.SetScaleTime(0.08f);
    b.SetText("GO!");
    b.PlaceText(boundXIn);
    a.AnimatePos(boundXOut, leaveSeconds, Ease::InSine, leaveAlpha);
    b.AnimatePos(mid, enterSeconds, Ease::InSine, 1);
    LightPulse();
    co_await Seconds(0.33f);

    if (RacingTrafficLights::instance) RacingTrafficLights::instance->OpenLights(TLightType::GREEN);
    RaceEventManager::StartGame();
    // The game is already running here; "GO!" stays for another second before the area shrinks and
    // is switched off.
    co_await Seconds(1);
    if (!timeCounterRect) {
        if (timerArea) timerArea->SetActive(false);
        co_return;
    }
    tween::Scale(timeCounterRect, 0.0f, 0.25f).SetEase(Ease::InSine).OnComplete(this, [this] {
        if (timerArea) timerArea->SetActive(false);
    });
}

// Grows past full size to 1.1 in 0.9 s and settles at 1 in the last 0.1 s.
void RacingGameScreen::JobSetupTimerRect() {
    if (!timeCounterRect) return;
    timeCounterRect->SetLocalScale(Vec3(0));
    tween::Scale(timeCounterRect, 1.1f, 0.9f).SetEase(Ease::InSine).OnComplete(this, [this] {
        tween::Scale(timeCounterRect, 1.0f, 0.1f).SetEase(Ease::InSine);
    });
}

// The text changes at the end of the swell, 0.5 + 0.7 = 1.2 s after the call. The callbacks
// therefore hold their own copy of nextTime, since the caller's string may be gone by then.
void RacingGameScreen::TimerTextAnimation(const std::string& nextTime) {
    if (!timeCounterText) return;
    const Handle<Text> label = timeCounterText;
    tween::Scale(label->transform, 1.0f, 0.5f).SetEase(Ease::InSine).OnComplete(this, [this, label, nextTime] {
        tween::Scale(label->transform, 1.15f, 0.7f).SetEase(Ease::InSine).OnComplete(this, [label, nextTime] {
            if (label) label->SetText(nextTime);
        });
    });
}

void RaceCountdown::OnEnable() {
    // The countdown begins as the player's car starts its roll to the line.
    Listen(RaceEventManager::OnPlayerSpawned, [](Handle<Transform>, bool respawn) {
        // A respawn during the race must not count down again, as the routine would call StartGame
        // a second time. The routine is started on the screen, whose labels and rects it animates.
        if (!respawn && RacingGameScreen::instance)
            RacingGameScreen::instance->StartCoroutine(RacingGameScreen::instance->RaceTimerRoutine());
    });
}

}  // namespace tarnline::highway
