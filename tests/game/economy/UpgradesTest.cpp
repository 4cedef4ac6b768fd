/*
 * Checks how upgrade levels are bought, granted, stored and shown in a booted game. Levels come by
 * a direct call, by a tap on a card, by an advert or by a flying bonus token, and each must reach
 * the record of the league that earned it. The tests compare the live data with the stored record,
 * since the two may differ for a while. Several also check that a change of level or league
 * reaches the cards and the difficulty of the next race.
 */
#include "EconomyTest.h"
#include "game/core/storage/SaveHelper.h"
#include "game/economy/flights/UpgradeBonusAnimator.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline {
namespace {

class Upgrades : public EconomyTest {
protected:
    static UpgradeState Stored(const std::string& key) { return SaveHelper::Load<UpgradeState>(key).value(); }
    // Sends off a token worth one stamina level. The animator is looked up in the scene, so the
    // game must be booted first.
    static void FlyStaminaToken() {
        FindObjectOfType<UpgradeBonusAnimator>()->PlayAnimation(1, RewardedType::TIRE, false);
    }
};

TEST_F(Upgrades, ALevelCostsASinglePrecisionTenthMoreAndKnowsNoCeiling) {
    Boot();
    // The level already stands at its maximum, and the upgrade must still raise it to 4.
    UpgradeSettings::GetData().powerUpgrade = {{.level = 3, .cost = 200, .maxLevel = 3}};
    UpgradeSettings::Upgrade(UpgradeTypes::Power);
    const UpgradeBase power = Stored("LeagueBRONZEUpgrKey").powerUpgrade;
    EXPECT_EQ(power.level, 4);
    // A single-precision 0.1 is about 0.10000000149, so 200 grows by 20.000000298. Multiplying by
    // a single-precision 1.1 would give about 220.0000048, far outside the tolerance.
    EXPECT_NEAR(power.cost, 220.00000029802322, 1e-11);
    Play("wait 1\nexpect event upgradeStatus with powerUpgrade");
}

TEST_F(Upgrades, TheStoredIncomeLagsALevelAndALoadMakesUpForIt) {
    Boot();
    // Refers to the running game's data, which is why the value is fetched anew after the restart.
    IncomeUpgrade& income = UpgradeSettings::GetData().incomeUpgrade;
    income.defaultValue = income.currentValue = 2;
    income.increaseValue = 0.5f;
    UpgradeSettings::Upgrade(UpgradeTypes::Income);
    EXPECT_EQ(income.currentValue, 2.5f);
    // The record keeps the old value of 2 while the live one is 2.5. A load that took the stored
    // value as it stands would cost the player half a coin of base income.
    EXPECT_EQ(Stored("LeagueBRONZEUpgrKey").incomeUpgrade.currentValue, 2);
    Restart();
    EXPECT_EQ(UpgradeSettings::GetData().incomeUpgrade.currentValue, 2.5f);
}

// A game that ends while the token is in the air must not lose the level: it is stored as the token takes off.
TEST_F(Upgrades, ATokenPaysItsLevelAsItTakesOffToTheLeagueThatEarnedIt) {
    Boot();
    FlyStaminaToken();
    // Nothing is waited for between the launch and this check, so the level cannot depend on the
    // landing.
    Play("expect stamina-level is 2");
    EXPECT_EQ(Stored("LeagueBRONZEUpgrKey").staminaUpgrade.level, 2);
    Play("wait 0.9");
    Ladder().NextLeague();
    FinishMove();
    Play("expect stamina-level is 1");
    // Buys something different in the second league, so that a mix-up of the two records would
    // show in either direction.
    UpgradeSettings::Upgrade(UpgradeTypes::Power);

    Ladder().PreviousLeague();
    FinishMove();
    Play("expect stamina-level is 2\nexpect power-level is 1");
    // The tolerance absorbs the small excess of the single-precision tenth in the price.
    EXPECT_NEAR(Stored("LeagueBRONZEUpgrKey").staminaUpgrade.cost,
                Bronze().LeagueUpgradeSettings()->initialState.staminaUpgrade.cost * 1.1, 0.01);
    EXPECT_EQ(Stored("LeagueSILVERUpgrKey").powerUpgrade.level, 2);
}

TEST_F(Upgrades, NoCardSellsUntilTheNewLeaguesRecordIsLoaded) {
    Boot();
    EventManager::instance->AddCoin(5000, false);
    Ladder().NextLeague();
    // The tap comes while the move is under way. With 5000 coins at hand, want of money cannot be
    // why the card refuses.
    Play("tap PowerCard\nexpect money is 5000\nexpect power-level is 1");
    FinishMove();
    Play("tap PowerCard\nexpect money < 5000\nexpect power-level is 2");
}

TEST_F(Upgrades, ALandingTokenBouncesTheCardOfTheOtherLayoutToo) {
    Play("group garage_tuning GarageTuning_A");
    Boot();
    const Handle<Transform> card = GameObject::Find("StaminaCardA")->transform;
    FlyStaminaToken();
    // Waits for the card to swell past its resting size, with a margin so that rounding does not
    // count as a bounce.
    WaitFor([card] { return card->LocalScale().x > 1.02f; }, 2);
}

TEST_F(Upgrades, ADamagedRecordIsSetAsideForTheFirstRunOne) {
    // The record is well formed, but its cost is negative. It is refused whole, so level 9 is lost
    // too, and the card is disabled because an empty wallet cannot meet the first-run price.
    driver.Seed(
        "LeagueBRONZEUpgrKey",
        std::string("<UpgradeState><powerUpgrade><level>9</level><cost>-5</cost></powerUpgrade></UpgradeState>"));
    Boot();
    Play("expect power-level is 1\nexpect disabled PowerCard\nexpect stored LeagueBRONZEUpgrKey.damaged contains -5");
}

// The second race's car has power 6. A player one level short and out of money gets the level for an advert, or from
// a bonus.
TEST_F(Upgrades, APowerLevelHadWithoutMoneyRatesTheNextRaceAgain) {
    const struct {
        const char* way;
        const char* group;
    } ways[] = {{"advert", "RewardedAsIntersitital_Def"}, {"interstitial", "RewardedAsInterstitial_A"}, {"bonus", ""}};
    for (const auto& [way, group] : ways) {
        SCOPED_TRACE(way);
        // Each way starts a fresh run. The bonus has no group of its own and names the default, so
        // that the group of the round before does not linger.
        Play(fmt::format("quit\ngroup RewardedAsInterstitial {}", *group ? group : "RewardedAsIntersitital_Def"));
        Boot();
        Bronze().SetLeagueProgressLevel(1);
        // The level is written straight into the data, which tells nobody, so the rating and the
        // buttons are refreshed by hand below.
        UpgradeSettings::GetData().powerUpgrade.level = 5;
        EventManager::instance->CalculateRaceDiffuculty();
        EventManager::instance->InitButtons();
        Play("expect difficulty is IMPOSSIBLE\nexpect money < 10\nwait until ready PowerCard");
        if (*group) {
            Play("tap PowerCard\ninclude steps/watch-advert.steps");
        } else {
            FindObjectOfType<UpgradeBonusAnimator>()->PlayAnimation(1, RewardedType::SPEED, false);
        }
        // Level 6 matches the car's power of 6. Nothing here asks for a new rating, so the grant
        // itself must bring it about.
        Play("wait until power-level is 6 within 3\nexpect difficulty is CHALLENGING");
    }
}

TEST_F(Upgrades, APressOnTheTopOfACardIsNoPressOnThePad) {
    for (const char* size : {"540x1170", "540x960", "768x1024"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("quit\nsize {}", size));
        Boot();
        EventManager::instance->AddCoin(1000, false);
        // The two taps share a column and lie 0.031 of the screen's height apart. The first must
        // leave stamina alone; the second must raise it, which proves that the money and the
        // column were right.
        Play("remember stamina-level as before\ntap at 0.17 0.301\nexpect stamina-level is $before");
        Play("tap at 0.17 0.27\nexpect stamina-level > $before");
    }
}

}  // namespace
}  // namespace tarnline
