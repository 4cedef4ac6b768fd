/*
 * Pins the numbers behind earning: what a tick pays, the rate per second, how many coins fly and
 * which offer an upgrade card makes. The plain tests pass literal values to the functions, so a
 * failure there points at a formula. The Dyno tests load that league's settings and hold every
 * level and tuning in them to the rules, so a change of content alone can fail them.
 */
#include <gtest/gtest.h>

#include "engine/assets/Files.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/buttons/UpgradeButton.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/income/IncomePerSecondCalculator.h"
#include "game/economy/income/TickIncome.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/economy/upgrades/UpgradeState.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

TEST(TickIncome, EveryBonusMultipliesAndAShopFactorBelowOneDoesNot) {
    const TickIncome all{.base = 12, .incomeBoost = true, .tripleReward = true, .formulaCar = true, .profit = 2};
    // The base times the profit is 24, so the three flags together bring a factor of about 3.9.
    // The sum is not a round 93.6 because a single-precision factor enters a double product, and
    // the exact comparison pins that rounding.
    EXPECT_EQ(all.Amount(1), 93.59999656677246);
    // Half a tick of 12 is 6. A profit of 0.5 that counted would make it 3.
    EXPECT_EQ((TickIncome{.base = 12, .profit = 0.5f}.Amount(0.5f)), 6);
}

class DynoContentTest : public engine::EngineTest {
protected:
    DynoContentTest() : EngineTest(engine::Files::BesideProgram()) {}
};

// The bench pays a tick in two texts, and a text shows whole coins from 1 on: an odd tick would show more than it pays.
TEST_F(DynoContentTest, EachHalfOfADynoTickShowsWhatItPays) {
    const auto league = Resources::Load<LeagueSettings>("Leagues/Dyno/League");
    ASSERT_EQ(league->League, Leagues::Event_Dyno);
    // Holds the income bonus of every possible set of tunings, starting with the empty set, since
    // a player may buy them in any order.
    std::vector<float> tuned{0};
    for (const Quest& tuning : league->QuestSettings()->InitialQuests) {
        if (tuning.effectType != QuestEffectType::Income) continue;
        // The count is taken before the loop because the list grows inside it. Effects of 2 and 4
        // would turn {0} into {0, 2} and then {0, 2, 4, 6}.
        for (size_t i = 0, count = tuned.size(); i < count; ++i) tuned.push_back(tuned[i] + tuning.effectValue);
    }
    // A single income tuning would leave two sums, so this demands at least two, or no combination
    // would be tested.
    ASSERT_GT(tuned.size(), 2u);

    IncomeUpgrade income = league->LeagueUpgradeSettingsDef->initialState.incomeUpgrade;
    for (int level = 1; level <= income.maxLevel; ++level) {
        // The argument is the number of steps above the first level, so level 1 passes 0.
        income.UpdateValue(level - 1);
        for (const float tunings : tuned) {
            const double half = TickIncome{.base = income.currentValue + tunings}.Amount(0.5f);
            // std::stod reads the leading number of a text and ignores what follows, so the amount
            // is first held below 1000.
            ASSERT_LT(half, 1000);
            EXPECT_EQ(std::stod(CalcUtils::FormatNumber(half)), half) << "level " << level << ", tunings " << tunings;
        }
    }
}

// The bench rations its hold by its own stamina, and the event earns nothing while the game is closed.
TEST_F(DynoContentTest, NoTuningOfTheDynoIsOneThatTheEventIgnores) {
    for (const Quest& tuning : Resources::Load<LeagueSettings>("Leagues/Dyno/League")->QuestSettings()->InitialQuests) {
        EXPECT_NE(tuning.effectType, QuestEffectType::DriftTime) << tuning.header;
        EXPECT_NE(tuning.effectType, QuestEffectType::OfflineEarningFactor) << tuning.header;
    }
}

TEST(IncomePerSecond, IsZeroUntilThereIsAnInterval) {
    EXPECT_EQ(IncomePerSecond(3, 0.25f), 12);
    EXPECT_EQ(IncomePerSecond(0, 0), 0);
    EXPECT_EQ(IncomePerSecond(3, 0), 0);
    // The quotient is finite but huge, and the expected answer is zero, not a ceiling.
    EXPECT_EQ(IncomePerSecond(1e300, 1), 0);
}

TEST(FlyingCoins, AreTenToTwentyFive) {
    // Fractions are cut off, so 17.9 gives 17, and both ends are clamped. No number at all gives 0
    // coins, below the usual minimum of ten.
    const std::pair<double, int> cases[] = {{-40, 10}, {5, 10}, {17.9, 17}, {1e300, 25}, {std::nan(""), 0}};
    for (const auto& [amount, coins] : cases) EXPECT_EQ(FlyingCoinCount(amount), coins) << amount;
}

TEST(UpgradeOffer, AnAdvertStandsInOnlyForAPlayerWhoHasComeFarAndHoldsNoTicket) {
    using enum UpgradeOffer;
    // The first row can pay exactly 150 and buys with money. The second offers the advert, and
    // each row after it changes one condition: a ticket held, level 3 instead of 4, adverts
    // closed.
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
