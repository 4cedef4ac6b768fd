/*
 * Checks the rules for how long a drift can be held, how fast it runs and how stamina comes back.
 * Boot starts a garage with the countdown kind of stamina, or with the fatigue kind when given
 * that group. The tests then press, wait and release, and read speed, bar and holding, which the
 * fixture keeps up to date. Speed 45 means cruising and 66 a plain drift, while 150 is reached
 * with the boost or at the upgrade cap.
 */
#include "engine/render/MeshRenderer.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/garage/drift/Rotater.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

// Begins with a comma because it is added behind other entries, as the group in the test of both
// payout displays is.
const std::string fatigue = R"(, "stamina_ab": "Stamina_A")";

using RotaterTest = GarageTest;

TEST_F(RotaterTest, TheCountdownEndsAHoldAndRefillsUnderTheFinger) {
    Boot();
    Press();
    driver.Wait(2);
    EXPECT_EQ(speed, 66);
    EXPECT_NEAR(bar, 0.5, 0.02);

    // A full bar lasts 4 s, so the hold ends here although the finger is still down. The bar then
    // refills in about 2 s, and even when full it does not resume the drift without a new press.
    driver.Wait(2 + fewFrames);
    EXPECT_FALSE(holding);
    driver.Wait(1);
    EXPECT_EQ(speed, 45);
    EXPECT_NEAR(bar, 0.55, 0.05);
    driver.Wait(2);
    EXPECT_FALSE(holding);
    EXPECT_GE(bar, 1);
}

TEST_F(RotaterTest, FatigueBuildsAndWearsOffInProportion) {
    Boot(fatigue);
    // Three of four seconds leave a quarter of the bar. With the quarter won back below, half a
    // bar is left, which is 2 s of holding.
    Earn(3);
    EXPECT_NEAR(bar, 0.25, 0.02);
    // A full recovery takes 2 s, so this wins a quarter back.
    driver.Wait(0.5);
    EXPECT_NEAR(HoldUntilSpent(), 2, fewFrames);
}

TEST_F(RotaterTest, APressWithNoStaminaIsReleasedForEveryListener) {
    for (const std::string& groups : {std::string(), fatigue}) {
        Boot(groups);
        if (groups.empty()) {
            // The boost holds the countdown at exactly 0, and its end does nothing more in the dyno league.
            EventManager::StartReward(RewardedType::TIRE);
            EventManager::DynoStartEnd(true);
            EventManager::EndReward(RewardedType::TIRE);
            EventManager::DynoStartEnd(false);
        } else {
            HoldUntilSpent();
        }
        // Using up the stamina may have paid already, so the list is emptied to count just what
        // the refused press earns.
        payouts.clear();
        // The press is published as an event, so that its listeners all hear it, and the forced
        // release has to reach them as well.
        PubSub::Publish(InputEventArgs(true, false, false));
        driver.Wait(fewFrames);
        EXPECT_FALSE(holding) << groups;
        driver.Wait(1.2);
        EXPECT_TRUE(Rotater::Instance->IsIdle());
        EXPECT_THAT(payouts, testing::IsEmpty());
        driver.Release();
        driver.Quit();
    }
}

TEST_F(RotaterTest, TheTyreBoostSuspendsTheCountdownAndLeavesItEmpty) {
    Boot();
    EventManager::StartReward(RewardedType::TIRE);
    Press();
    // Ten seconds is well past the 4 s that a hold lasts without the boost.
    driver.Wait(10);
    EXPECT_TRUE(holding);
    EventManager::EndReward(RewardedType::TIRE);
    EXPECT_FALSE(holding);
    // The bar starts again from empty and needs 2 s to fill, so 0.2 s brings back a tenth.
    driver.Wait(0.2);
    EXPECT_NEAR(bar, 0.1, 0.02);
}

TEST_F(RotaterTest, TheSpeedBoostCountsFromTheNextPressAndEndsAtOnce) {
    Boot();
    Press();
    // The boost arrives in mid-hold and the speed stays at 66; the next press picks it up. Its end
    // works the other way and slows the hold that is under way.
    EventManager::StartReward(RewardedType::SPEED);
    driver.Wait(1.1);
    EXPECT_EQ(speed, 66);
    driver.Release();
    Press();
    driver.Wait(1.1);
    EXPECT_EQ(speed, 150);
    EventManager::EndReward(RewardedType::SPEED);
    driver.Wait(1.1);
    EXPECT_EQ(speed, 66);
}

TEST_F(RotaterTest, UpgradesAddSpeedUpToTheCapAndStamina) {
    Boot();
    // Levels are written straight into the settings, so the events below are needed to make the
    // car take them up. Level 200 runs into the cap of 150, and stamina level 3 stretches a hold
    // from 4 s to about 5 s.
    UpgradeSettings::GetData().powerUpgrade.level = 200;
    UpgradeSettings::GetData().staminaUpgrade.level = 3;
    EventManager::UpgradeCar(UpgradeTypes::Power);
    EventManager::UpgradeCar(UpgradeTypes::Stamina);
    driver.Wait(1);
    Press();
    driver.Wait(4.9);
    EXPECT_EQ(speed, 150);
    driver.Wait(0.2);
    EXPECT_FALSE(holding);
}

TEST_F(RotaterTest, EachRegenerationTuningCountsOnce) {
    Boot();
    const auto factors = LeagueManager::instance->currentLeague->QuestSettings()->factors;
    // Recovery normally gives back 2 s of stamina per second. Each of these two calls adds 1,
    // which makes 4.
    factors->UpdateQuestEffect(QuestEffectType::RegenerationRatio, 1);
    factors->UpdateQuestEffect(QuestEffectType::RegenerationRatio, 1);
    HoldUntilSpent();
    driver.Wait(0.5);
    // 0.1 s were left, and 4 s a second come back.
    EXPECT_NEAR(bar, 2.1 / 4, 0.03);
}

TEST_F(RotaterTest, TheMenuAndTheGuideStopTheDrift) {
    Boot();
    const auto heading = [] { return Rotater::Instance->transform->EulerAngles().y; };
    // Opening, closing and opening again must end in the closed-off state of the last call, with
    // no leftover from the middle one restarting the turn.
    Rotater::Instance->OnCustomizationActivityChanged(true);
    Rotater::Instance->OnCustomizationActivityChanged(false);
    Rotater::Instance->OnCustomizationActivityChanged(true);
    const float parked = heading();
    Press();
    driver.Wait(1);
    EXPECT_EQ(heading(), parked);

    // The finger has been down all along.
    Rotater::Instance->OnCustomizationActivityChanged(false);
    driver.Wait(1.2);
    EXPECT_EQ(speed, 66);

    JessicaTutorialManager::ShowBlackBGEvent();
    driver.Release();
    Press();
    driver.Wait(1.1);
    EXPECT_EQ(speed, 45);
}

TEST_F(RotaterTest, TheTyresWarmAsTheBarFillsAndCoolAsItEmptiesWhileTheRimsKeepTheirColour) {
    Boot();
    std::vector<Handle<MeshRenderer>> tyres, rims;
    for (const auto& renderer : Car()->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->gameObject->name == "Tyre") tyres.push_back(renderer);
        if (renderer->gameObject->name == "Rim") rims.push_back(renderer);
    }
    ASSERT_EQ(tyres.size(), 4u);
    // Reads one tyre and checks that the others match it, so that a single number can stand for
    // all four.
    const auto warmth = [&] {
        const float red = tyres[0]->SharedMaterial(0)->color.r;
        for (const auto& tyre : tyres) EXPECT_EQ(tyre->SharedMaterial(0)->color.r, red);
        return red;
    };
    const Color rim = rims[0]->SharedMaterial(0)->color;

    Press();
    driver.Wait(1);
    const float early = warmth();
    EXPECT_GT(early, 1);
    WaitFor([this] { return !holding; });
    const float spent = warmth();
    EXPECT_GT(spent, early);
    driver.Release();
    // Half a second refills part of the bar, so the warmth must lie between its early and its
    // spent value. A jump straight back to cold would fail the second check.
    driver.Wait(0.5);
    EXPECT_LT(warmth(), spent);
    EXPECT_GT(warmth(), early);
    WaitFor([this] { return bar >= 1; });
    EXPECT_NEAR(warmth(), 1, 0.05);
    for (const auto& each : rims) EXPECT_EQ(each->SharedMaterial(0)->color, rim);
}

}  // namespace
}  // namespace tarnline
