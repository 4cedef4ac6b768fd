#include <gtest/gtest.h>

#include "game/economy/buttons/UpgradeButton.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/income/IncomePerSecondCalculator.h"
#include "game/economy/income/TickIncome.h"
#include "game/economy/upgrades/UpgradeState.h"

namespace tarnline {
namespace {

TEST(TickIncome, EveryBonusMultipliesAndAShopFactorBelowOneDoesNot) {
    const TickIncome all{.base = 12, .incomeBoost = true, .tripleReward = true, .formulaCar = true, .profit = 2};
    EXPECT_EQ(all.Amount(1), 93.59999656677246);
    EXPECT_EQ((TickIncome{.base = 12, .profit = 0.5f}.Amount(0.5f)), 6);
}

TEST(IncomePerSecond, IsZeroUntilThereIsAnInterval) {
    EXPECT_EQ(IncomePerSecond(3, 0.25f), 12);
    EXPECT_EQ(IncomePerSecond(0, 0), 0);
    EXPECT_EQ(IncomePerSecond(3, 0), 0);
    EXPECT_EQ(IncomePerSecond(1e300, 1), 0);
}

TEST(FlyingCoins, AreTenToTwentyFive) {
    const std::pair<double, int> cases[] = {{-40, 10}, {5, 10}, {17.9, 17}, {1e300, 25}, {std::nan(""), 0}};
    for (const auto& [amount, coins] : cases) EXPECT_EQ(FlyingCoinCount(amount), coins) << amount;
}

TEST(UpgradeOffer, AnAdvertStandsInOnlyForAPlayerWhoHasComeFarAndHoldsNoTicket) {
    using enum UpgradeOffer;
    const struct {
        int level;
        double money;
        bool advertsOpen;
        bool holdsTicket;
        UpgradeOffer offer;
    } cases[] = {{1, 150, false, true, ForMoney},
                 {4, 149, true, false, ForAdvert},
                 {4, 149, true, true, None},
                 {3, 149, true, false, None},
                 {4, 149, false, false, None}};
    for (const auto& row : cases) {
        EXPECT_EQ(OfferFor({.level = row.level, .cost = 150}, row.money, row.advertsOpen, row.holdsTicket), row.offer)
            << "row " << &row - cases;
    }
}

}  // namespace
}  // namespace tarnline
