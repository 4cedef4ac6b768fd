/*
 * Pays an amount by a flight of coins and keeps it stored as owed until it is credited.
 * PlayAnimation closes the earlier flight, then MoneyRoutine stores the debt, sends the coins,
 * credits the amount and at last sets moveStatus. A flight's money is paid in Credit alone, and
 * moneyActive makes that happen once, whether the coins have left, a race starts or another flight
 * cuts in. PayWhatIsOwed handles a debt left in the store by an earlier run.
 */
#include "game/economy/flights/MoneyAnimator.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventManager.h"
#include "game/core/storage/SaveHelper.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/flights/FlightPoints.h"
#include "game/economy/flights/UIDiamondPool.h"

namespace tarnline {
namespace {

constexpr int fewestCoins = 10;
constexpr int mostCoins = 25;
constexpr float coinIntervalSeconds = 0.033f;
/// After the credit, on top of the time that the coins took to leave.
constexpr float settleSeconds = 1;
constexpr int shortestHop = 20;
constexpr int hopLimit = 60;
constexpr float singleCoinScale = 0.5f;

}  // namespace

int FlyingCoinCount(double amount) {
    // An amount of 3 gives 10 coins, 18.7 gives 18 and 4000 gives 25; zero and less also give 10.
    // Clamping before the cast keeps huge amounts within an int, and NaN is sorted out first
    // because no clamp would bound it.
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, fewestCoins, mostCoins));
}

CONTENT_TYPE(MoneyAnimator);

void MoneyAnimator::Describe(Fields& fields) {
    fields("animationType", animationType)("speed", speed)("winScreenSpeed", winScreenSpeed);
    fields("diamodImageStart", diamodImageStart)("diamodImageStart2", diamodImageStart2);
    fields("diamodImageStartFAIL", diamodImageStartFAIL)("punchRewStart", punchRewStart);
    fields("diamodImageEnd", diamodImageEnd)("diamodImageEndAlternateWin", diamodImageEndAlternateWin);
    fields("diamodImageEndAlternateFail", diamodImageEndAlternateFail)("diamodImageEndAB", diamodImageEndAB)("defPos",
                                                                                                             defPos);
    fields("m_Parent", m_Parent)("punchRewardedUI", punchRewardedUI);
}

void MoneyAnimator::Awake() {
    if (!instance) instance = this;
}

void MoneyAnimator::OnEnable() {
    // A race does not wait for the coins. The routine may run on, but its own Credit then finds
    // nothing owed.
    Listen(EventManager::OnRaceButtonClicked, [this] { Credit(false); });
    Listen(EventManager::OnLeagueLoaded, &MoneyAnimator::PayWhatIsOwed);
}

void MoneyAnimator::Owe(double amount) {
    // The key holds a single amount, so a new one replaces the old. An amount that is not finite
    // leaves the stored one as it was.
    if (std::isfinite(amount)) Prefs::SetString(owedKey, CalcUtils::DoubleToString(amount));
}

void MoneyAnimator::PayWhatIsOwed() {
    // Only the first league load gets past this test. During a flight the key belongs to that
    // flight, and paying it here would pay the same money twice.
    if (std::exchange(settled, true) || moneyActive || !Prefs::HasKey(owedKey)) return;
    const auto* text = std::get_if<std::string>(&Prefs::Get(owedKey));
    const std::optional<double> owed = text ? CalcUtils::ParseDouble(*text) : std::nullopt;
    // A deletion sets nothing aside by itself, and what the key held may be money that is still owed.
    if (!owed) SaveHelper::SetAside(std::string(owedKey), "it is no amount of money");
    // The amount has been parsed into a value of its own by now. Deleting the key before paying
    // keeps a later start from paying it again.
    Prefs::DeleteKey(owedKey);
    if (!owed) return;
    Log::Warning(fmt::format("The last game ended before {} of its money was paid; it is paid now", *owed));
    EventManager::instance->AddCoin(*owed, false);
}

void MoneyAnimator::PlayAnimation(double toAddMoney, UIScreenType activeScreen) {
    // The old routine must stop before it can send more coins or set moveStatus for the new
    // flight. Its money is credited next, while currentAddOn still holds the old amount.
    StopAllCoroutines();
    Credit(false);
    runScreen = activeScreen;
    moveStatus = false;
    StartCoroutine(MoneyRoutine(toAddMoney));
}

Routine MoneyAnimator::MoneyRoutine(double amount) {
    // An amount that is not finite is neither stored nor credited, though infinity still sends 25
    // coins.
    moneyActive = std::isfinite(amount);
    currentAddOn = amount;
    if (moneyActive) Owe(amount);

    const bool isWin = runScreen == UIScreenType::WIN;
    const int count = FlyingCoinCount(amount);
    for (int coin = 0; coin < count; ++coin) {
        InstatiateUIImage(isWin || runScreen == UIScreenType::FAIL, isWin);
        co_await Seconds(coinIntervalSeconds);
    }
    Credit(true);
    // Ten coins take 0.33 s to leave, and after the credit this waits another 1.33 s. That is
    // longer than the default flight of 0.75 s, so the last coin has landed when moveStatus is
    // set.
    co_await Seconds(coinIntervalSeconds * static_cast<float>(count) + settleSeconds);
    moveStatus = true;
}

void MoneyAnimator::Credit(bool animated) {
    // Clearing the flag before the event means that a listener which leads back here pays nothing
    // more.
    if (!std::exchange(moneyActive, false)) return;
    Prefs::DeleteKey(owedKey);
    EventManager::instance->AddCoin(currentAddOn, animated);
}

Handle<RectTransform> MoneyAnimator::StartAnchor() const {
    switch (runScreen) {
        case UIScreenType::GAME: return punchRewStart;
        case UIScreenType::FAIL: return diamodImageStartFAIL;
        case UIScreenType::BONUS: return diamodImageStart2;
        // The win screen starts here, and so does any screen not named above.
        default: return diamodImageStart;
    }
}

void MoneyAnimator::InstatiateUIImage(bool win, bool isWin) {
    const Transform& layer = *UIDiamondPool::instance->activeParent;
    const auto counter = !win ? diamodImageEnd : isWin ? diamodImageEndAlternateWin : diamodImageEndAlternateFail;
    const Vec2 start = PointOver(layer, *StartAnchor());
    const int hopLength = Random::Range(shortestHop, hopLimit);
    // Each coin gets a random point at least 20 away from the start, so that the coins spread out
    // and do not fly as one.
    const Vec2 hop = start + PolarOffset(hopLength, Random::Range(0, 360));
    UIDiamondPool::instance->GetDiamondFromPool()->Init(start, hop, PointOver(layer, *counter), animationType,
                                                        runScreen == UIScreenType::WIN ? winScreenSpeed : speed);
}

void MoneyAnimator::PlayAnimationSingleMoney(int toAddMoney, Vec3 startPos) {
    StopAllCoroutines();
    // Stopping the routines also stopped a flight that had yet to pay, so its money is credited
    // here.
    Credit(false);
    // Nothing else would end the wait for the flight that was just cut short.
    moveStatus = true;
    // There is a cap of 25 but no lower limit: 3 sends three coins, and 0 or less sends none.
    StartCoroutine(SingleMoneyRoutine(std::min(toAddMoney, mostCoins), startPos));
}

Routine MoneyAnimator::SingleMoneyRoutine(int count, Vec3 startPos) {
    for (int sent = 0; sent < count; ++sent) {
        const auto coin = UIDiamondPool::instance->GetDiamondFromPool();
        // The positions below are local to this parent, so the coin has to hang under it first.
        coin->transform->SetParent(m_Parent, Keep::LocalPose);
        // Worked out anew for each coin, so the start follows the camera if it moves between two
        // coins.
        const Vec2 start = PointOverWorld(*m_Parent, startPos);
        // The start also serves as the hop point, so these coins do not spread.
        coin->Init(start, start, PointOver(*m_Parent, *punchRewardedUI), animationType, speed, 0, singleCoinScale);
        co_await Seconds(coinIntervalSeconds);
    }
}

}  // namespace tarnline
