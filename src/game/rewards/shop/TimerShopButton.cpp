/*
 * Runs the countdown of a boost on its shop button. `ShopProductManager` sets the multiplier and
 * calls `StartTimerButton`; when the time is used up, `Countdown` reports back through
 * `StopProfit`. The seconds left are stored at each tick, so `Start` can pick up a boost left over
 * from an earlier session.
 */
#include "game/rewards/shop/TimerShopButton.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/boot/SceneController.h"
#include "game/rewards/shop/ShopProductManager.h"

namespace tarnline {
namespace {

constexpr int secondsPerMinute = 60;
constexpr const char* remainingSuffix = "TK";

bool IsInGarage() {
    return SceneController::instance->currentScene == Scenes::DRIFT;
}

}  // namespace

CONTENT_TYPE(TimerShopButton);

void TimerShopButton::Describe(Fields& fields) {
    ShopButtonBase::Describe(fields);
    fields("headerTimeText", headerTimeText)("timerText", timerText);
    fields("timerActiveObject", timerActiveObject)("priceObject", priceObject);
    fields.Check(!product || TimerProduct(), "the product must be an IAPTimerProduct");
}

void TimerShopButton::Start() {
    ShopButtonBase::Start();
    headerTimeText->SetText(TimerProduct()->TimeText());
    // Undoes the disabling that `Awake` does for a bought `SINGLE` product, since a boost can be
    // bought again. It must precede `StartCountdown`, which turns the button off while a boost
    // runs.
    button->interactable = true;
    if (RemainingTime() > 0) StartCountdown();
}

int TimerShopButton::RemainingTime() const {
    return Prefs::GetInt(product->packName + remainingSuffix);
}

void TimerShopButton::SetRemainingTime(int seconds) {
    Prefs::SetInt(product->packName + remainingSuffix, seconds);
    // Minutes do not roll over into hours: 125 gives "02:05" and 5400 gives "90:00".
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute));
}

void TimerShopButton::StartTimerButton() {
    // The product's `time` is in minutes, so 10 is stored as 600.
    SetRemainingTime(TimerProduct()->time * secondsPerMinute);
    StartCountdown();
}

void TimerShopButton::StartCountdown() {
    countdown.Stop();
    countdown = StartCoroutine(Countdown());
}

Routine TimerShopButton::Countdown() {
    // Writes the same value back to get the text drawn before the first second has passed.
    SetRemainingTime(RemainingTime());
    ShowRunning(true);
    while (true) {
        co_await Seconds(1);
        co_await WaitUntil(IsInGarage);
        // Checked before the subtraction, so the stored value does not drop below zero. From 2 the
        // ticks store 1 and 0, and the third one ends the boost.
        if (RemainingTime() <= 0) break;
        SetRemainingTime(RemainingTime() - 1);
    }
    SetRemainingTime(0);
    ShowRunning(false);
    StopProfit();
}

void TimerShopButton::ShowRunning(bool running) {
    button->interactable = !running;
    priceObject->SetActive(!running);
    timerActiveObject->SetActive(running);
}

void TimerShopButton::StopProfit() {
    for (const ShopReward& reward : product->rewards) ShopProductManager::instance->TimerProfitEnd(reward.type);
}

}  // namespace tarnline
