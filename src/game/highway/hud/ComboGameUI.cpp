/*
 * Turns overtake events into a combo count with a draining meter, shows the money of the player's
 * overtakes in reusable rising pop-ups, and prints two debug readouts. Count and time left work
 * together: an overtake raises the count and then restarts the countdown, whose steps redraw the
 * meter and let the count decide whether the badge is open. When the time runs out, the countdown
 * sets the count back to 0, which closes the badge. A pop-up is taken while it is not running and
 * frees itself once its rise completes.
 */
#include "game/highway/hud/ComboGameUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Enum.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {
namespace {

constexpr float step = 0.1f;
constexpr float badgeSeconds = 0.33f;
constexpr float iconClosed = 0.33f;
constexpr float holderGrowth = 1.2f;
/// The inner meter's art shows the whole range between these fills of the outer one.
constexpr float innerFrom = 0.087f;
constexpr float innerTo = 0.937f;
/// How far a pop-up rises.
constexpr float popUpRise = 400;
constexpr float popUpAlpha = 0.66f;

float WindowSeconds() {
    return RaceProperties::Instance()->comboTime;
}

}  // namespace

CONTENT_TYPE(ComboGameUI);
CONTENT_TYPE(OvertakeUI);
CONTENT_TYPE(OvertakeUIHandler);
CONTENT_TYPE(RacingDebugUI);

void ComboGameUI::Describe(Fields& fields) {
    fields("comboFillerImages", comboFillerImages)("comboText", comboText)("overtakeIconScaler", overtakeIconScaler);
    fields("overtakeTextRect", overtakeTextRect)("overtakeCanvasGroup", overtakeCanvasGroup);
    fields("maxCombo", maxCombo);
}

void ComboGameUI::Start() {
    if (overtakeCanvasGroup) overtakeCanvasGroup->alpha = 0;
    // Replaces whatever value the scene's fields gave maxCombo.
    maxCombo = RaceProperties::Instance()->maxCombo;
}

void ComboGameUI::OnEnable() {
    Listen(RaceEventManager::OnOvertake, &ComboGameUI::OnOvertake);
    Listen(RaceEventManager::OnGameReadyToStart, [this] {
        if (overtakeCanvasGroup) overtakeCanvasGroup->alpha = 0;
        if (overtakeIconScaler) overtakeIconScaler->SetLocalScale(Vec3(iconClosed));
    });
    // Freezes the combo at the finish: the countdown stops where it is, so the count and the time
    // left keep their last values.
    Listen(RaceEventManager::OnRaceLevelCompleted, [this] { StopAllCoroutines(); });
}

void ComboGameUI::OnDestroy() {
    StopAllCoroutines();
    overtakeFadeTween.Kill();
    overtakeScaleTween.Kill();
    comboTween.Kill();
}

// The count must go up before the countdown starts, because the countdown's first SetComboTime
// opens the badge only for a count above 0. The old countdown is stopped first, or two of them
// would drain the same window at double speed.
void ComboGameUI::OnOvertake() {
    SetComboCount(combo + 1);
    countdown.Stop();
    countdown = StartCoroutine(ComboCountdown());
}

// The count is stored and reported even without the text's rect; what follows is display. A count
// above 0 makes the text swell to 1.2 and settle at 1, while 0 makes it swell and then shrink
// away.
void ComboGameUI::SetComboCount(int count) {
    combo = count;
    if (InGameDataController::instance) InGameDataController::instance->CheckMaxCombo(count);
    if (!overtakeTextRect) return;
    // A new overtake can arrive while the text is still shrinking from the last combo, so the
    // running tween is dropped before the next one starts on the same rect.
    tween::Kill(overtakeTextRect);
    if (count > 0) {
        if (comboText) comboText->SetText(fmt::format("combo x{}", count));
        tween::Scale(overtakeTextRect, holderGrowth, badgeSeconds).SetEase(Ease::OutCubic).OnComplete(this, [this] {
            tween::Scale(overtakeTextRect, 1.0f, 0.25f).SetEase(Ease::OutCubic);
        });
        return;
    }
    CloseOvertake();
    tween::Scale(overtakeTextRect, holderGrowth, badgeSeconds).SetEase(Ease::OutCubic).OnComplete(this, [this] {
        tween::Scale(overtakeTextRect, 0.0f, badgeSeconds).SetEase(Ease::OutCubic);
    });
}

// A window of 0.25 s would step through 0.25, 0.15, 0.05 and 0, then end the combo. At that last
// step the count is still above 0, so the badge stays open until SetComboCount(0) closes it.
Routine ComboGameUI::ComboCountdown() {
    SetComboTime(WindowSeconds());
    while (true) {
        co_await Seconds(step);
        SetComboTime(comboTime - step);
        if (comboTime <= 0) {
            SetComboCount(0);
            co_return;
        }
    }
}

void ComboGameUI::SetComboTime(float seconds) {
    comboTime = std::max(seconds, 0.0f);
    comboTween.Kill();
    if (const auto meter = comboFillerImages[0]) {
        // The fill glides for exactly one step towards the new share, so the meter drains evenly
        // although the time drops in jumps. With a 2 s window and 1.5 s left it heads for 0.75.
        comboTween = tween::Fill(meter, comboTime / WindowSeconds(), step).SetEase(Ease::Linear).OnUpdate(this, [this] {
            // An outer fill of 0.512 gives the inner meter (0.512 - 0.087) / 0.85 = 0.5; at or
            // below 0.087 it is empty, and from 0.937 up it is full.
            const auto& [outer, inner] = comboFillerImages;
            if (inner)
                inner->fillAmount = std::clamp((outer->fillAmount - innerFrom) / (innerTo - innerFrom), 0.0f, 1.0f);
        });
    }
    if (combo > 0)
        OpenOvertake();
    else
        CloseOvertake();
}

// Called at every step of the countdown, so overtakeOpen keeps the animation from starting over
// each tenth of a second. The icon restarts from its closed size, but the fade goes on from the
// current alpha.
void ComboGameUI::OpenOvertake() {
    if (overtakeOpen) return;
    overtakeOpen = true;
    overtakeFadeTween.Kill();
    if (overtakeCanvasGroup)
        overtakeFadeTween = tween::Fade(overtakeCanvasGroup, 1, badgeSeconds).SetEase(Ease::OutSine);
    if (!overtakeIconScaler) return;
    overtakeScaleTween.Kill();
    overtakeIconScaler->SetLocalScale(Vec3(iconClosed));
    overtakeScaleTween = tween::Scale(overtakeIconScaler, 1.0f, badgeSeconds).SetEase(Ease::OutSine);
}

// The delay holds the badge in full view for 0.33 s while the text swells; both then vanish
// together over the next 0.33 s.
void ComboGameUI::CloseOvertake() {
    if (!overtakeOpen) return;
    overtakeOpen = false;
    overtakeFadeTween.Kill();
    if (overtakeCanvasGroup)
        overtakeFadeTween =
            tween::Fade(overtakeCanvasGroup, 0, badgeSeconds).SetEase(Ease::InSine).SetDelay(badgeSeconds);
    if (!overtakeIconScaler) return;
    overtakeScaleTween.Kill();
    overtakeIconScaler->SetLocalScale(Vec3(1));
    overtakeScaleTween =
        tween::Scale(overtakeIconScaler, iconClosed, badgeSeconds).SetEase(Ease::InSine).SetDelay(badgeSeconds);
}

void OvertakeUI::Describe(Fields& fields) {
    fields("rewardText", rewardText)("initialPos", initialPos)("endPos", endPos)("time", time);
}

void OvertakeUI::Awake() {
    rectTransform = GetComponent<RectTransform>();
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 0;
}

void OvertakeUI::OnDestroy() {
    if (rectTransform) tween::Kill(rectTransform);
    if (canvasGroup) tween::Kill(canvasGroup);
}

void OvertakeUI::SetRewardText(float money) {
    if (rewardText) rewardText->SetText(fmt::format("{:.0f}", money));
}

// Overwrites the positions read from the scene's fields, so the pop-up rises from its anchor's
// origin to endY.
void OvertakeUI::Initialize(float endY) {
    initialPos = {0, 0};
    endPos = {0, endY};
    DoAnimate();
}

// With the default time of 1 the pop-up reaches full alpha after 0.5 s and its end height after 1
// s. If the rect or the group is missing, isRunning stays false and the pop-up counts as free.
void OvertakeUI::DoAnimate() {
    if (!rectTransform || !canvasGroup) return;
    isRunning = true;
    rectTransform->SetAnchoredPosition(initialPos);
    canvasGroup->alpha = popUpAlpha;
    tween::Fade(canvasGroup, 1, time / 2).SetEase(Ease::Linear);
    tween::AnchorPos(rectTransform, endPos, time).SetEase(Ease::OutSine).OnComplete(this, [this] {
        canvasGroup->alpha = 0;
        isRunning = false;
    });
}

void OvertakeUIHandler::Describe(Fields& fields) {
    fields("side", side)("overtakeUIs", overtakeUIs);
}

// Looks the car up on first use and keeps it; while none is found, the next call searches again.
Handle<Car> OvertakeUIHandler::GetCar() {
    if (!car) car = GetComponentInParent<Car>();
    return car;
}

void OvertakeUIHandler::OnEnable() {
    Listen(RaceEventManager::OnOvertakeUI, &OvertakeUIHandler::OnOvertakeUI);
}

// Every handler hears every such event, so it filters by the car above it and by its own side
// before it takes a pop-up.
void OvertakeUIHandler::OnOvertakeUI(OvertakeSide overtakeSide, float toAddMoney) {
    const auto owner = GetCar();
    if (!owner || !owner->IsPlayer() || overtakeSide != side) return;
    // With every pop-up still rising, this overtake shows none.
    const auto free = std::find_if(overtakeUIs.begin(), overtakeUIs.end(),
                                   [](const Handle<OvertakeUI>& popUp) { return popUp && !popUp->IsRunning(); });
    if (free == overtakeUIs.end()) return;
    (*free)->SetRewardText(toAddMoney);
    (*free)->Initialize(popUpRise);
}

void RacingDebugUI::Describe(Fields& fields) {
    fields("difficultyText", difficultyText)("speedText", speedText);
}

void RacingDebugUI::OnEnable() {
    // ZTUpdate is driven by the race, not by the component's own Update, so the readout must be
    // registered while it is enabled and removed when it is disabled.
    if (RaceController::instance) RaceController::instance->RegisterUpdate(this);
}

void RacingDebugUI::OnDisable() {
    // In the scene's teardown the race may already be gone.
    if (RaceController::instance) RaceController::instance->RemoveUpdate(this);
}

void RacingDebugUI::ZTUpdate() {
    const auto race = RaceController::instance;
    if (!race) return;
    if (race->aiCar && race->aiCar->vehicle && speedText)
        speedText->SetText(
            fmt::format("{:.0f}/{:.0f}", race->aiCar->vehicle->currentSpeed, race->aiCar->GetTopSpeed()));
    if (difficultyText && InGameDataController::instance) {
        const auto& data = *InGameDataController::instance;
        difficultyText->SetText(fmt::format("{} {}", EnumName(data.GetRaceDifficulty()), data.powerDifference));
    }
}

}  // namespace tarnline::highway
