#pragma once

#include "game/rewards/shop/ShopButtonBase.h"

namespace tarnline {

/// Sells a boost of income, and counts it down in place of its price. Only time in the garage counts.
class TimerShopButton : public ShopButtonBase {
public:
    void Describe(Fields& fields) override;

    /// Stored, in seconds.
    int RemainingTime() const;
    void SetRemainingTime(int seconds);

    /// A boost that is running starts over.
    void StartTimerButton();
    void StopProfit();

private:
    void Start() override;
    bool ConfirmShowsTime() const override { return true; }

    Handle<IAPTimerProduct> TimerProduct() const { return product.As<IAPTimerProduct>(); }
    void StartCountdown();
    Routine Countdown();
    void ShowRunning(bool running);

    Handle<Text> headerTimeText;
    Handle<GameObject> timerActiveObject;
    Handle<GameObject> priceObject;
    Handle<Text> timerText;
    RoutineHandle countdown;
};

}  // namespace tarnline
