#pragma once

#include "game/Prelude.h"

namespace tarnline {

class UIDynamicArea;

/// A money counter. It counts up and down with the wallet.
class CoinPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCoinText(double value);
    void SetCoinText(double initial, double endvalue);
    /// The slower count that goes with a flight of coins.
    void SetCoinTextAnim(double initial, double endvalue);
    /// A pulse of the icon, and then the rest of its series.
    void NotifyCoinImage();
    /// The main money, also in an event league.
    double GetTotalCoin() const { return totalCoin; }

    /// The area that the counter sits in; the scene's to use.
    Handle<UIDynamicArea> moneyArea;

private:
    void Awake() override;
    void OnEnable() override;

    void OnAddCoin(double coinCount, bool anim);
    void OnLeagueLoaded();
    void ShowProfit();
    /// Without counting.
    double ShowBalance();
    void Count(double initial, double endvalue, float seconds);
    void NotifyInvoker();
    void ResetPulse();

    Handle<Text> coinText;
    Handle<Text> profitText;
    Handle<Image> coinImage;
    /// Pulses in a series.
    int totalShakeCount = 5;

    double totalCoin = 0;
    Vec3 coinInitialScale{1};
    Tween coinScaleTween;
    Tween textTween;
    int shakeCount = 0;
};

}  // namespace tarnline
