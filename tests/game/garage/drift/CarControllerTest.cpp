/*
 * Holds and releases the car in a running garage and checks its pose, smoke, payouts and cost per
 * frame. Press starts a drift and a payout timer; Earn holds for a time and returns how many
 * payouts came, with their amounts left in payouts. Rewards change the timer, the amount or the
 * car itself, and they are started and ended through EventManager as events. Several expected
 * counts follow from the speed, which sets the time between payouts.
 */
#include "drive/Allocations.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/garage/drift/CarController.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/presentation/effects/SkidMark.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

class CarControllerTest : public GarageTest {
protected:
    static bool IsSmoking() {
        return std::ranges::any_of(FindObjectsOfType<ParticleController>(), [](Handle<ParticleController> effect) {
            return effect->type == ParticleTypes::DriftTireSmoke &&
                   effect->GetComponentInChildren<ParticleSystem>()->IsEmitting();
        });
    }
    // DeltaAngle gives the signed turn from 0, so an angle stored as 270 reads as the -90 at which
    // the car rests.
    static float Heading() { return DeltaAngle(0, Car()->transform->LocalEulerAngles().y); }
};

TEST_F(CarControllerTest, AHoldSwingsTheCarOutInSmokeAndAReleaseBringsItBack) {
    Boot();
    const Vec3 rest = Car()->transform->LocalPosition();
    Press();
    driver.Wait(2);
    EXPECT_NEAR(Heading(), PlayerSettings::Current()->driftRotation.y, 0.01);
    EXPECT_NEAR(DeltaAngle(0, Car()->transform->Find("Wheels/SteerFR")->LocalEulerAngles().y), -25, 0.01);
    EXPECT_NE(Car()->transform->LocalPosition().z, rest.z);
    EXPECT_TRUE(IsSmoking());

    driver.Release();
    driver.Wait(1.1);
    EXPECT_NEAR(Heading(), -90, 0.01);
    EXPECT_EQ(Car()->transform->LocalPosition(), rest);
    EXPECT_FALSE(IsSmoking());
}

TEST_F(CarControllerTest, DriftingInSmokeKeepsToTheBudget) {
    Boot();
    // The tyre boost keeps the stamina countdown from ending the hold, which would otherwise stop
    // the smoke after about 4 seconds. The speed boost brings payouts closer together, so more of
    // them fall into the measured frames.
    EventManager::StartReward(RewardedType::TIRE);
    EventManager::StartReward(RewardedType::SPEED);
    Press();
    driver.Wait(6);
    ASSERT_TRUE(IsSmoking());

    engine::DrawList list;
    int framesThatAllocate = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // The count brackets Step alone; what building the draw list allocates is left out.
        const int64_t before = drive::AllocationCount();
        driver.Step();
        framesThatAllocate += drive::AllocationCount() > before;
        list.Build(Screen::Size());
        ASSERT_LE(list.Statistics().drawCalls, 60);
        ASSERT_LE(list.Statistics().triangles, 30'000);
    }
    // Only a payout may, for its text and the stored money.
    EXPECT_LE(framesThatAllocate, 25);
}

TEST_F(CarControllerTest, PaysOnATimerInBothDisplays) {
    for (const char* groups : {"", R"(, "money_text": "MoneyText_A")"}) {
        Boot(groups);
        ReloadLeague();
        // The first payout comes at 0.5 s, so 0.4 s earns nothing. At speed 66 the gap is about
        // 0.545 s: payouts at 0.5, 1.05, 1.59, 2.14 and 2.68 fit into 3 s, and a sixth at 3.23
        // does not.
        EXPECT_EQ(Earn(0.4), 0u);
        // At 0.5 s, and then every 360 / 66 / 10 s.
        EXPECT_EQ(Earn(3), 5u) << groups;
        EXPECT_THAT(payouts, testing::Each(UpgradeSettings::GetData().incomeUpgrade.currentValue));
        driver.Quit();
    }
}

TEST_F(CarControllerTest, BoostsAreSetByTheirStartAndClearedByTheirEnd) {
    Boot();
    ReloadLeague();
    const double plain = CarController::Instance->CalculateIncome(1);
    // Ending a boost that was not started must leave the income and the speed as they are.
    for (const auto type : {RewardedType::INCOME, RewardedType::SPEED}) EventManager::EndReward(type);
    EXPECT_EQ(Earn(1.3), 2u);
    EXPECT_EQ(payouts.back(), plain);

    // Starting the boosts twice must not stack them, so the payout is double and not fourfold. At
    // speed 150 the gap is 0.24 s, which puts four payouts, at 0.5, 0.74, 0.98 and 1.22, into 1.3
    // s.
    for (int twice = 0; twice < 2; ++twice) {
        for (const auto type : {RewardedType::INCOME, RewardedType::SPEED}) EventManager::StartReward(type);
        driver.Wait(1);
    }
    EXPECT_EQ(Earn(1.3), 4u);
    EXPECT_EQ(payouts.back(), 2 * plain);

    for (const auto type : {RewardedType::INCOME, RewardedType::SPEED}) EventManager::EndReward(type);
    driver.Wait(1);
    EXPECT_EQ(Earn(1.3), 2u);
    EXPECT_EQ(payouts.back(), plain);
}

TEST_F(CarControllerTest, ALostRaceStopsThePayOnlyUntilTheNextGarage) {
    Boot();
    EventManager::GameOver();
    EXPECT_EQ(Earn(1), 0u);
    // The fail panel pays too.
    driver.Wait(5);
    CarController::Instance->Initialize();
    EXPECT_EQ(Earn(1), 1u);
}

TEST_F(CarControllerTest, TheFormulaCarLaysPooledMarksAndMayGoBeforeItsSmokeStops) {
    Boot();
    // A full second of stopping time leaves the smoke still running down when the formula car is
    // taken away.
    PlayerSettings::Current()->vfxStopTime = 1;
    const double plain = CarController::Instance->CalculateIncome(1);
    EventManager::StartReward(RewardedType::F1);
    driver.Wait(1.5);

    EXPECT_EQ(Earn(1.3), 4u);
    EXPECT_NEAR(payouts.back(), 1.3 * plain, 1e-5);
    EXPECT_GT(speed, 140);
    driver.Wait(5.5);
    EXPECT_EQ(FindObjectsOfType<SkidMark>().size(), 2u);
    driver.Wait(0.6);
    EXPECT_THAT(FindObjectsOfType<SkidMark>(), testing::IsEmpty());

    Press();
    driver.Wait(1);
    // The handle is taken before the reward ends, since Car() looks up the current car. It turns
    // false once its object is destroyed.
    const auto formulaCar = Car();
    EventManager::EndReward(RewardedType::F1);
    driver.Wait(1.5);
    EXPECT_FALSE(formulaCar);
    EXPECT_FALSE(IsSmoking());
}

}  // namespace
}  // namespace tarnline
