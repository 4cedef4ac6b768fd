#include "engine/render/Light.h"
#include "game/garage/drift/Rotater.h"
#include "game/garage/dyno/Dynamometer.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

/// The first league, turned into a dyno league with 10 s of stamina and rollers that reach 100.
class DynamometerTest : public GarageTest {
protected:
    void SetUp() override {
        Boot();
        const auto league = LeagueManager::instance->currentLeague;
        league->League = Leagues::Event_Dyno;
        league->LeagueDriftEnvironmentPath = "DynoWorkshop";
        league->LeagueCarSettings->driftRotateDuration = 10 - UpgradeSettings::GetData().staminaUpgrade.effectRatio;
        league->LeagueCarSettings->dynoSpeed = 99;
        ReloadLeague();
    }

    static Vec3 BodyAngles() { return Car()->transform->Find("Skeleton")->LocalEulerAngles(); }
};

TEST(DynoRules, StaminaAheadOfPowerShortensTheRunUp) {
    const std::pair<int, double> cases[] = {{-9, 1.4}, {-5, 1.4}, {-2, 0.98}, {0, 0.7}, {1, 0.62}, {5, 0.3}, {9, 0.3}};
    for (const auto& [lead, factor] : cases) EXPECT_NEAR(CalculateMaxSpeedReachTime(10 + lead, 10), factor, 1e-6);
}

TEST_F(DynamometerTest, TheRollersRunUpAndDownByTheStamina) {
    const auto roller = GameObject::Find("Roller1")->transform;
    const Quat atRest = roller->LocalRotation();
    Press();
    driver.Wait(3.5);
    EXPECT_NEAR(speed, 50, 2);
    EXPECT_NE(roller->LocalRotation(), atRest);
    EXPECT_NE(BodyAngles(), Vec3(0));

    // 3.5 s were used, so that is how long they run down.
    driver.Release();
    driver.Wait(1.75);
    EXPECT_NEAR(speed, 25, 2);
    driver.Wait(2);
    EXPECT_NEAR(HoldUntilSpent(), 10, 0.2);
    EXPECT_NEAR(speed, 100, 1);
}

// A tyre that rolls forward drags the top of the rollers under it backwards.
TEST_F(DynamometerTest, TheRollersTurnAgainstTheTyres) {
    const auto spin = [this](Handle<Transform> part) {
        const Vec3 before = part->Up();
        driver.Step();
        return glm::cross(before, part->Up()).x;
    };
    Press();
    driver.Wait(1);
    const auto tyre = Car()->transform->Find("Wheels/RL");
    EXPECT_GT(spin(tyre) * Car()->transform->Right().x, 0);
    for (const char* roller : {"Roller1", "Roller4"}) EXPECT_LT(spin(GameObject::Find(roller)->transform), 0) << roller;
}

TEST_F(DynamometerTest, PaysEachTickInTwoHalves) {
    // At 0.5 s, and then every 360 / 100 / 10 s.
    EXPECT_EQ(Earn(1.4), 6u);
    EXPECT_THAT(payouts, testing::Each(UpgradeSettings::GetData().incomeUpgrade.currentValue / 2));
}

TEST_F(DynamometerTest, TheSpeedBoostLastsUntilThePressAfterItsEnd) {
    EventManager::StartReward(RewardedType::SPEED);
    Press();
    driver.Wait(7.5);
    EventManager::EndReward(RewardedType::SPEED);
    driver.Wait(1.5);
    EXPECT_EQ(speed, 150);
    driver.Release();
    Press();
    EXPECT_LE(speed, 100);
}

TEST_F(DynamometerTest, TheTyreBoostHoldsStaminaFullAndLeavesItEmpty) {
    EventManager::StartReward(RewardedType::TIRE);
    Press();
    driver.Wait(15);
    EXPECT_TRUE(holding);
    EventManager::EndReward(RewardedType::TIRE);
    EXPECT_FALSE(holding);
    driver.Wait(1);
    EXPECT_NEAR(bar, 0.2, 0.02);
}

TEST_F(DynamometerTest, TheFormulaCarRunsAtTopSpeed) {
    EventManager::StartReward(RewardedType::F1);
    driver.Wait(1.5);
    EXPECT_GT(Earn(8), 0u);
    EXPECT_NEAR(speed, 150, 1);
    EventManager::EndReward(RewardedType::F1);
    EXPECT_EQ(Dynamometer::instance->carSpeed, 100);
}

TEST_F(DynamometerTest, ACarWithNoBenchStandsStillAndTakesToTheNextOne) {
    // The bench goes in the middle of a run-up.
    Press();
    driver.Wait(2);
    Destroy(LeagueManager::instance->currentDriftEnv);
    driver.Wait(fewFrames);
    const auto tyre = Car()->transform->Find("Wheels/RL");
    const Quat stopped = tyre->Rotation();
    driver.Wait(0.5);
    EXPECT_EQ(tyre->Rotation(), stopped);
    driver.Release();

    EXPECT_EQ(Earn(1), 0u);
    EXPECT_EQ(BodyAngles(), Vec3(0));
    EventManager::LoadLeague();

    LeagueManager::instance->EnvInvoker();
    driver.Wait(0.1);
    EXPECT_EQ(Earn(1.4), 6u);
}

TEST_F(DynamometerTest, OnlyTheDynoLeagueLightsTheWorkshopByItsLamps) {
    const auto daylight = [] { return LeagueManager::instance->currentDriftEnv->transform->Find("Weather/Sun"); };
    ASSERT_TRUE(daylight());
    EXPECT_FALSE(daylight()->GetComponent<Light>()->IsEnabled());

    LeagueManager::instance->currentLeague->League = Leagues::Bronze;
    EventManager::LoadLeague();
    EXPECT_TRUE(daylight()->GetComponent<Light>()->IsEnabled());
}

TEST_F(DynamometerTest, ARebuiltPivotLeavesTheHoldToTheBench) {
    const Handle<GameObject> pivot = Rotater::Instance->gameObject;
    Destroy(Rotater::Instance);
    pivot->AddComponent<Rotater>();
    driver.Wait(0.1);
    EXPECT_NEAR(HoldUntilSpent(), 10, 0.2);
}

}  // namespace
}  // namespace tarnline
