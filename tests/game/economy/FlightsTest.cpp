/*
 * Tests the rewards that fly across the screen as coins and tokens, and when their value reaches
 * the wallet. SetUp boots the game to the garage, and the tests then start flights directly on the
 * animators and check money, levels and counters through script steps at set times. A flight's
 * money is owed from its start and credited later, so several tests break in between by a restart,
 * a second flight or a tap on the race button, and check that it is paid exactly once.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/flights/UIDiamond.h"
#include "game/economy/flights/UpgradeBonusAnimator.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/screens/widgets/NitroUIAnimator.h"
#include "game/services/config/GeneralSettings.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class Flights : public GameTest {
protected:
    // Waits until the race button is ready, so that flights start in a settled garage and the
    // timings below count from there.
    void SetUp() override { Play("seed MyFirstTime 1\ninclude steps/boot.steps\nwait until ready RaceButton\nwait 1"); }
    static void Pay(double amount) { MoneyAnimator::instance->PlayAnimation(amount, UIScreenType::BONUS); }
};

TEST_F(Flights, MoneyIsCreditedAfterTheLastCoinAndTheCoinsGoHome) {
    Pay(17.9);
    // Pins the credit to between 0.5 and 0.7 seconds after the start.
    Play("wait 0.5\nexpect money is 0\nwait 0.2\nexpect money is 17.9");
    // One coin for each whole unit: 17.9 gives 17 coins, though the full 17.9 is credited.
    EXPECT_EQ(FindObjectsOfType<UIDiamond>().size(), 17u);
    Play("wait 1.3");
    // The flag is false while a flight is running and true again once it has ended, which is later
    // than the credit.
    EXPECT_FALSE(MoneyAnimator::instance->moveStatus);
    Play("wait 0.5\nexpect gone FlyingCoin");
    EXPECT_TRUE(MoneyAnimator::instance->moveStatus);
}

TEST_F(Flights, AFlightThatTheGameDidNotLiveToSeeLandIsPaidOnceAtTheNextStart) {
    Pay(17.9);
    // The restart at 0.2 seconds comes before the credit, so the sum can only come from the stored
    // debt.
    Play("wait 0.2\nrestart\ninclude steps/boot.steps\nwait 1\nexpect money is 17.9");
    // A second start must not pay again, so the debt has to be cleared once it is paid.
    Play("restart\ninclude steps/boot.steps\nwait 1\nexpect money is 17.9");
    Pay(5);
    // This flight lands before the restart and leaves no debt: 17.9 + 5 = 22.9.
    Play("wait 2\nrestart\ninclude steps/boot.steps\nwait 1\nexpect money is 22.9");
}

TEST_F(Flights, OwedMoneyThatCannotBeReadIsKeptAsideAndPaysNothing) {
    using engine::StoredValue;
    const std::string owedKey(MoneyAnimator::owedKey);
    // Two values of the wrong type and one text that is no amount.
    for (const StoredValue& damaged : {StoredValue(7), StoredValue(0.5f), StoredValue(std::string("12\x01<garbled"))}) {
        // Removes the copy of the pass before, so that each pass finds the plain .damaged name
        // free.
        Prefs::DeleteKey(owedKey + ".damaged");
        driver.Seed(owedKey, damaged);
        Play("restart\ninclude steps/boot.steps\nwait 1\nexpect money is 0");
        EXPECT_FALSE(Prefs::HasKey(owedKey));
        EXPECT_EQ(Prefs::Get(owedKey + ".damaged"), damaged);
    }
}

TEST_F(Flights, ANewFlightPaysTheOldOneAndOutlastsItsEnd) {
    Pay(5);
    Play("wait 0.1");
    Pay(7);
    // Starting the second flight credits the 5 at once, and the 7 follows when its own coins land.
    Play("expect money is 5\nwait 1.2\nexpect money is 12");
    Pay(100);
    Play("wait 1");
    // A flight ends about two seconds after its start, so the earlier ones run out around now.
    // Their end must not mark the flight of 100 as finished.
    EXPECT_FALSE(MoneyAnimator::instance->moveStatus);
    Play("wait 2\nexpect text MoneyCounter is 112");
}

TEST_F(Flights, WhatIsNoNumberPaysNothingAndStillEnds) {
    Pay(std::nan(""));
    // The flag has to come back even for NaN, or the animator would look busy for good.
    WaitFor([] { return MoneyAnimator::instance->moveStatus; }, 2);
    Play("expect money is 0\nexpect text MoneyCounter is 0");
}

TEST_F(Flights, TheRaceButtonPaysAllThatIsInTheAirOnceAndInItsOwnKind) {
    Pay(500);
    FindObjectOfType<UpgradeBonusAnimator>()->PlayAnimation(1, RewardedType::TIRE, false);
    NitroUIAnimator::instance->PlayAnimation(1);
    const std::string paid =
        "expect money is 500\nexpect stamina-level is 2\nexpect nitro is 1\nexpect power-level is 1";
    // The same amounts are checked right after the tap and again 4 seconds later, when the flights
    // would have landed by themselves. A landing that still paid would show as a second credit.
    Play("wait 0.2\ntap RaceButton\n" + paid + "\nwait 4\nexpect gone FlyingCoin\n" + paid);
}

TEST_F(Flights, IncomeTokensFlyOnlyWhenAskedForAndNitroWaitsForTheRace) {
    const auto animator = FindObjectOfType<UpgradeBonusAnimator>();
    animator->PlayAnimation(3, RewardedType::INCOME, false);
    animator->PlayAnimation(2, RewardedType::INCOME, true);
    animator->PlayAnimation(3, RewardedType::SPEED, false);
    NitroUIAnimator::instance->PlayAnimation(1);
    // The 3 income tokens without the flag count for nothing and the 2 with it raise the level
    // from 1 to 3. Speed needs no flag: 1 + 3 = 4.
    Play("wait 3\nexpect income-level is 3\nexpect power-level is 4\nexpect nitro is 0");
}

TEST_F(Flights, TheCounterPulsesAgainAfterASeriesWasCutShort) {
    const Handle<Transform> icon = GameObject::Find("MoneyCounter")->transform->Find("Icon");
    const auto pulses = [icon] { return icon->LocalScale().x > 1.05f; };
    EventManager::instance->AddCoin(100, true);
    Play("wait 1.7\ntap RaceButton\nwait until screen is DRAG");
    // The race cuts the series off in the middle, and the icon must be back at exactly its own
    // size, not left at a swollen one.
    EXPECT_EQ(icon->LocalScale(), Vec3(1));
    EventManager::instance->AddCoin(100, true);
    WaitFor(pulses, 2);
}

TEST_F(Flights, InAnEventLeagueTheCounterShowsThatLeaguesMoney) {
    // The main money is filled first, so that a counter reading the wrong purse would show 900 or
    // more and not 40 + 10.
    EventManager::instance->AddCoin(900, false);
    const auto league = LeagueManager::instance->currentLeague;
    LeagueManager::SetCurrentLeagueID(firstEventLeagueId);
    league->SetLeagueMoney("40");
    EventManager::instance->AddCoin(10, false);
    Play("wait 0.5\nexpect text MoneyCounter is 50");
    CoinManager::instance->AddLeagueMoney(25);
    EventManager::instance->AddCoin2(25, false);
    Play("expect text MoneyCounter is 50");
}

TEST_F(Flights, CoinsFromAPlaceInTheWorldWearTheLeaguesMoney) {
    const auto cash = Resources::Load<Sprite>("ui/cash");
    // The icon is replaced before the flight starts, so the coins have to pick up the current one.
    GeneralSettings::Instance()->UpdateAllMoneyIcon(cash);
    MoneyAnimator::instance->PlayAnimationSingleMoney(3, LeagueManager::instance->currentCar->transform->Position());
    Play("wait 0.2");
    const auto coins = FindObjectsOfType<UIDiamond>();
    // Stops here on a wrong count, because the loop below would pass without checking anything if
    // no coins were found.
    ASSERT_EQ(coins.size(), 3u);
    for (const auto& coin : coins) EXPECT_EQ(coin->GetComponent<Image>()->sprite, cash);
}

}  // namespace
}  // namespace tarnline
