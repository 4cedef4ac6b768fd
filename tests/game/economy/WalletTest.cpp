/*
 * Tests the player's balances through the events that change them, with a restart to show what was
 * really stored. Coins are a double, while gold, tickets and nitro are integers, so the limits
 * differ by kind. An event league has a balance of its own, and the current league decides which
 * one coins go to.
 */
#include "EconomyTest.h"
#include "game/economy/wallet/CoinManager.h"

namespace tarnline {
namespace {

using Wallet = EconomyTest;

constexpr int mostInt = std::numeric_limits<int>::max();
constexpr double mostDouble = std::numeric_limits<double>::max();

TEST_F(Wallet, EveryChangeSurvivesARestartAndOnlyTicketsHaveAFloor) {
    // Coins go from 1234.5 to -65.5 and gold from 3 to -2, as debts are allowed.
    Play(R"(seed GameState "<GameState><moneyPrefSave>1234.5</moneyPrefSave><gold>3</gold></GameState>")");
    Boot();
    EXPECT_EQ(Reported(DataTypes::SoftCurrency), "1234");
    EventManager::instance->AddCoin(-1300, false);
    EventManager::instance->AddGold(-5);
    EventManager::instance->AddNos(-1);
    EventManager::instance->AddTicket(1);
    // One ticket less three stops at 0, so the two added next give 2. Without the floor they would
    // give 0.
    EventManager::instance->AddTicket(-3);
    EventManager::instance->AddTicket(2);
    Restart();
    Play("expect money is -65.5\nexpect gold is -2\nexpect nitro is -1\nexpect tickets is 2");
}

TEST_F(Wallet, WhatIsNoNumberChangesNothing) {
    Boot();
    EventManager::instance->AddCoin(70, false);
    // An infinite balance could not be brought back by any later finite change, so such amounts
    // must be dropped before the addition.
    for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EventManager::instance->AddCoin(amount, true);
    Play("wait 1\nexpect money is 70\nexpect text MoneyCounter is 70");
    Restart();
    Play("expect money is 70");
}

TEST_F(Wallet, BalancesStopAtTheLargestNumber) {
    Boot();
    // The first round reaches the limits and the second would pass them: doubles would turn
    // infinite, and signed integers would overflow, which is undefined in C++.
    for (int times = 0; times < 2; ++times) {
        EventManager::instance->AddCoin(mostDouble, false);
        EventManager::instance->AddGold(mostInt);
        EventManager::instance->AddTicket(mostInt);
        EventManager::instance->AddNos(mostInt);
    }
    // The report has a ceiling of its own, a little below the largest int.
    EXPECT_EQ(Reported(DataTypes::SoftCurrency), "2000000000");
    Play("wait 1");
    Restart();
    const CoinManager& wallet = *CoinManager::instance;
    // A loose bound: digits lost in the store do not matter, but a balance that fell away would.
    EXPECT_GT(wallet.money, mostDouble / 2);
    EXPECT_TRUE(std::isfinite(wallet.money));
    EXPECT_THAT((std::array{wallet.gold, wallet.ticket, wallet.nos}), testing::Each(mostInt));
}

TEST_F(Wallet, AnEventLeagueSpendsItsOwnMoney) {
    Boot();
    EventManager::instance->AddCoin(900, false);
    LeagueManager::SetCurrentLeagueID(firstEventLeagueId);
    EXPECT_EQ(CoinManager::instance->GetCoin(), 0);
    // 50 less 8 leaves 42, and the 900 of the main leagues must stay untouched.
    EventManager::instance->AddCoin(50, true);
    EventManager::instance->AddCoin(-8, false);
    EXPECT_EQ(CoinManager::instance->GetCoin(), 42);

    LeagueManager::SetCurrentLeagueID(0);
    EXPECT_EQ(CoinManager::instance->GetCoin(), 900);
    EXPECT_EQ(Bronze().LeagueMoney(), "42");
}

}  // namespace
}  // namespace tarnline
