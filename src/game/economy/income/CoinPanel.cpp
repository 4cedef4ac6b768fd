/*
 * Drives a money counter: the balance text, the profit multiplier and the pulsing coin icon. A
 * change in the wallet goes through `OnAddCoin` to `Count`, which rolls the text, while a loaded
 * league or scene goes through `ShowBalance`, which sets it at once. `totalCoin` keeps the main
 * money even while an event league's money is on show. One tween rolls the text and another scales
 * the icon, and each is killed before its successor starts.
 */
#include "game/economy/income/CoinPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/storage/GameState.h"
#include "game/core/text/CalcUtils.h"
#include "game/core/text/NumberText.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/shop/ShopProductManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/widgets/Swell.h"

namespace tarnline {
namespace {

constexpr float countSeconds = 0.33f;
constexpr float slowCountSeconds = 0.9f;
/// Until the flying coins arrive.
constexpr float pulseDelay = 1.2f;
constexpr float pulseScale = 1.1f;
constexpr float pulseSeconds = 0.1f;

}  // namespace

CONTENT_TYPE(CoinPanel);

void CoinPanel::Describe(Fields& fields) {
    fields("coinText", coinText)("profitText", profitText)("coinImage", coinImage)("totalShakeCount", totalShakeCount);
    fields("moneyArea", moneyArea);
}

void CoinPanel::Awake() {
    // The size that the icon rests at: pulses grow from it and `ResetPulse` goes back to it.
    coinInitialScale = coinImage->transform->LocalScale();
    if (UIManager::instance) UIManager::instance->SetSprite(coinImage);
}

void CoinPanel::OnEnable() {
    Listen(PubSub::On<GameState>, [this](GameState& record) {
        totalCoin = CalcUtils::StringToDouble(record.moneyPrefSave);
        SetCoinText(totalCoin);
    });
    Listen(EventManager::OnAddCoin, &CoinPanel::OnAddCoin);
    // In an event league the counter shows that league's money, as it does on every other change; the main money
    // that the daily cash went to would stand there until the next change.
    Listen(EventManager::OnAddCoin2, [this] { ShowBalance(); });
    Listen(EventManager::OnLeagueLoaded, &CoinPanel::OnLeagueLoaded);
    Listen(EventManager::OnUpdateProfit, &CoinPanel::ShowProfit);
    Listen(EventManager::OnUpdateMoneySprite, [this](Handle<Sprite> sprite) { coinImage->sprite = sprite; });
    // A change of scene kills the count and the pulse wherever they are.
    Listen(EventManager::OnSceneLoadedUnique, [this] {
        ResetPulse();
        ShowBalance();
    });
}

void CoinPanel::OnAddCoin(double coinCount, bool anim) {
    // A NaN or an infinity added to `totalCoin` would stay in it through every later sum.
    if (!std::isfinite(coinCount)) return;
    const float seconds = anim ? slowCountSeconds : countSeconds;
    if (LeagueManager::IsEventLeague()) {
        // The wallet may hear of the amount before this panel or after it. By then it has.
        Invoke([=, this] { Count(CoinManager::EventMoney() - coinCount, CoinManager::EventMoney(), seconds); }, 0);
    } else {
        // With 100 in `totalCoin` and 50 coming in, `totalCoin` becomes 150 at once and `before`
        // is 100, so the text rolls from 100 to 150.
        const double before = std::exchange(totalCoin, totalCoin + coinCount);
        Count(before, totalCoin, seconds);
    }
    // Spending and plain changes do not pulse the icon.
    if (anim && coinCount > 0) Invoke(&CoinPanel::NotifyInvoker, pulseDelay);
}

void CoinPanel::OnLeagueLoaded() {
    EventManager::instance->PublishTotalCoinCount(ShowBalance());
}

double CoinPanel::ShowBalance() {
    // Read afresh from the wallet in either kind of league, replacing the sum that `OnAddCoin`
    // keeps.
    totalCoin = CoinManager::instance->money;
    const double balance = LeagueManager::IsEventLeague() ? CoinManager::EventMoney() : totalCoin;
    // A count still running would write over the text at its next step.
    textTween.Kill();
    SetCoinText(balance);
    return balance;
}

void CoinPanel::ShowProfit() {
    if (!profitText) return;
    const float profit = ShopProductManager::instance->GetProfit();
    // A profit of 2 reads "x2"; 0 and 1 leave the text empty.
    profitText->SetText(profit == 0 || profit == 1 ? "" : "x" + FormatPattern(profit, "F0"));
}

void CoinPanel::SetCoinText(double value) {
    coinText->SetText(CalcUtils::FormatNumber(value));
}

void CoinPanel::SetCoinText(double initial, double endvalue) {
    Count(initial, endvalue, countSeconds);
}

void CoinPanel::SetCoinTextAnim(double initial, double endvalue) {
    Count(initial, endvalue, slowCountSeconds);
}

void CoinPanel::Count(double initial, double endvalue, float seconds) {
    textTween.Kill();
    textTween = tween::Value(this, initial, endvalue, seconds, [this](double value) { SetCoinText(value); });
}

void CoinPanel::NotifyInvoker() {
    // The count stays 0 until the first pulse ends. A call during that pulse starts it again, and
    // later calls are ignored until the series is over.
    if (shakeCount == 0) NotifyCoinImage();
}

void CoinPanel::NotifyCoinImage() {
    coinScaleTween.Kill();
    coinScaleTween = Swell(coinImage->transform, coinInitialScale, coinInitialScale * pulseScale, pulseSeconds,
                           Ease::OutSine, Ease::InSine);
    // With a total of 5, the ends of pulses 1 to 4 each start another, and the fifth resets the
    // count for the next series.
    coinScaleTween.OnComplete(this, [this] { ++shakeCount < totalShakeCount ? NotifyCoinImage() : ResetPulse(); });
}

void CoinPanel::ResetPulse() {
    coinScaleTween.Kill();
    shakeCount = 0;
    // A pulse killed halfway leaves the icon swollen, so its size is put back by hand.
    coinImage->transform->SetLocalScale(coinInitialScale);
}

}  // namespace tarnline
