/*
 * Runs the countdown as one coroutine, in which two labels take turns to slide in and out, and
 * sends the start signal on its last beat. A scene load stops the coroutine, so StartTimer has to
 * be called again for each race.
 */
#include "game/race/hud/UIDragCounter.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/presentation/sound/HapticManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/screens/widgets/UITextEffects.h"

namespace tarnline {
namespace {

constexpr float leadInSeconds = 2;
constexpr float tutorialLeadInSeconds = 1;
constexpr float beatSeconds = 1;
constexpr float goSeconds = 1.33f;
constexpr float shrinkSeconds = 0.25f;

constexpr float numberPulseSeconds = 0.12f;
constexpr float goPulseSeconds = 0.08f;
constexpr float slideInSeconds = 0.1f;
constexpr float slideOutSeconds = 0.12f;
constexpr float spentAlpha = 0.33f;

}  // namespace

CONTENT_TYPE(UIDragCounter);

void UIDragCounter::Describe(Fields& fields) {
    fields("timeCounterRect", timeCounterRect)("timerArea", timerArea);
    fields("textEffectA", textEffectA)("textEffectB", textEffectB);
    fields("boundXIn", boundXIn)("boundXOut", boundXOut)("mid", mid);
}

void UIDragCounter::Awake() {
    if (!instance) instance = this;
}

void UIDragCounter::OnEnable() {
    Listen(EventManager::OnSceneLoaded, &UIDragCounter::OnSceneLoaded);
}

void UIDragCounter::OnSceneLoaded(Scenes scene) {
    // This component outlives the race, and a countdown must not.
    StopAllCoroutines();
    // The stop above comes before this test, so that leaving the race also ends a countdown.
    if (scene != Scenes::DRAG) return;
    timerOK = false;
    timerArea->SetActive(false);
}

void UIDragCounter::StartTimer() {
    StartCoroutine(TimerRoutine());
}

Routine UIDragCounter::TimerRoutine() {
    if (DragNewTutorialManager::CheckTutorialStatus()) {
        co_await Seconds(leadInSeconds);
    } else {
        const auto tutorial = DragNewTutorialManager::Instance;
        co_await WaitUntil([tutorial] { return tutorial && tutorial->canRaceStart; });
        co_await Seconds(tutorialLeadInSeconds);
    }

    UITextEffects& a = *textEffectA;
    UITextEffects& b = *textEffectB;
    // The last countdown shrank this rect to nothing, so it needs its full size back before the
    // area is shown.
    timeCounterRect->SetLocalScale(Vec3(1));
    for (UITextEffects* label : {&a, &b}) {
        // The last countdown also left label b with the shorter pulse of "GO!".
        label->scaleTime = numberPulseSeconds;
        label->Initialize();
    }
    timerArea->SetActive(true);
    Place(a, "3");
    // Label b waits at the entry side until the first swap brings it in.
    Place(b, "2");
    SlideIn(a);
    SoundManager::instance->PlaySound(AudioClipType::Counter);
    co_await Seconds(beatSeconds);

    Swap(a, b);
    co_await Seconds(beatSeconds);

    // Label a slid out in 0.12 seconds of the last one-second beat, so it can be given a new text
    // and moved back to the entry side.
    Place(a, "1");
    Swap(b, a);
    co_await Seconds(beatSeconds);

    // The race starts three beats, or 3 seconds, after the "3" slid in. No wait separates this
    // from "GO!", so both fall on the same beat.
    EventManager::instance->DragStarted();
    b.scaleTime = goPulseSeconds;
    Place(b, "GO!");
    Swap(a, b);
    co_await Seconds(goSeconds);

    tween::Scale(timeCounterRect, 0.0f, shrinkSeconds).SetEase(Ease::InSine).OnComplete(this, [this] {
        timerArea->SetActive(false);
    });
    // The shrinking is not awaited: this turns true as it begins, and the area goes off 0.25
    // seconds later.
    timerOK = true;
}

void UIDragCounter::Place(UITextEffects& label, std::string_view text) const {
    label.SetText(text);
    label.PlaceText(boundXIn);
}

void UIDragCounter::SlideIn(UITextEffects& label) const {
    label.AnimatePos(mid, slideInSeconds, Ease::InSine, 1);
    // Each of the four texts comes in through here and so gets its own tap, while the counter
    // sound is played once for them all.
    HapticManager::Instance->TriggerLightImpact();
}

void UIDragCounter::Swap(UITextEffects& leaving, UITextEffects& coming) const {
    leaving.AnimatePos(boundXOut, slideOutSeconds, Ease::InSine, spentAlpha);
    SlideIn(coming);
}

}  // namespace tarnline
