/*
 * Drives the dyno bench through the booted game and checks its speed, stamina, pay and boosts by
 * what a held press brings about. The league is changed after boot and then loaded again, so that
 * the bench is set up from the new numbers. The tests press, wait and release, then read values
 * such as speed, bar and payouts that the fixture inherits. The run-up rule and the turning of the
 * rollers are checked apart, without a garage. With the figures set here a full run-up takes 0.7
 * of the 10 s of stamina, so 7 s, and several expected values follow from that.
 */
#include "engine/render/Light.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/garage/drift/Rotater.h"
#include "game/garage/dyno/Dynamometer.h"
#include "game/services/boosts/UIRewardedController.h"
#include "game/services/boosts/UIRewardedTimer.h"
#include "support/EngineTest.h"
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
        // The upgrade adds its effect once per level, so the base leaves one level out: with an
        // effect of 0.5 the base is 9.5, and level 1 makes it 10. The speed below works alike,
        // with 99 + 1 = 100.
        league->LeagueCarSettings->driftRotateDuration = 10 - UpgradeSettings::GetData().staminaUpgrade.effectRatio;
        league->LeagueCarSettings->dynoSpeed = 99;
        ReloadLeague();
    }

    static Vec3 BodyAngles() { return Car()->transform->Find("Skeleton")->LocalEulerAngles(); }
    // The speed the bench runs up to; the speed it has at the moment is in speed.
    static float TopSpeed() { return Dynamometer::instance->carSpeed; }

    // Knows two upgrades only: a type other than Power is written as stamina. The level is set
    // before the event goes out, so that listeners read the new one.
    void SetLevel(UpgradeTypes type, int level) {
        UpgradeState& upgrades = UpgradeSettings::GetData();
        (type == UpgradeTypes::Power ? upgrades.powerUpgrade.level : upgrades.staminaUpgrade.level) = level;
        EventManager::instance->UpgradeCar(type);
    }

    /// Presses with full stamina, and gives the seconds until the game lets go by itself.
    double FullHold() {
        driver.Release();
        driver.Wait(10);
        return HoldUntilSpent();
    }
};

/// Three rollers side by side, under a stand turned a quarter about the vertical.
class RollerTest : public engine::EngineTest {
protected:
    // The quarter turn makes local and world angles differ, so that a mix-up of the two spaces
    // shows.
    RollerTest() {
        OpenScene(R"(
- {name: Stand, rotation: [0, 90, 0], children: [{name: A}, {name: B}, {name: C}]}
)");
        Step();
    }

    static std::vector<Handle<Transform>> Rollers(size_t count) {
        std::vector<Handle<Transform>> rollers;
        for (const char* name : {"A", "B", "C"}) rollers.push_back(Named(name)->transform);
        rollers.resize(count);
        return rollers;
    }
};

TEST(DynoRules, StaminaAheadOfPowerShortensTheRunUp) {
    // The factor is 0.7 when both are level. It grows by 0.14 for each step stamina is behind and
    // shrinks by 0.08 for each step it is ahead, and stops changing at 5 either way: 2 behind
    // gives 0.7 + 0.28 = 0.98.
    const std::pair<int, double> cases[] = {{-9, 1.4}, {-5, 1.4}, {-2, 0.98}, {0, 0.7}, {1, 0.62}, {5, 0.3}, {9, 0.3}};
    for (const auto& [lead, factor] : cases) EXPECT_NEAR(CalculateMaxSpeedReachTime(10 + lead, 10), factor, 1e-6);
}

TEST_F(RollerTest, EachRollerTakesTheSharedAngleOneAdvanceOnFromTheOneBefore) {
    const float advance = 2.5f * Time::Delta() * 10;
    for (const size_t count : {1u, 3u}) {
        const auto rollers = Rollers(count);
        Vec3 angles(0);
        for (int frame = 1; frame <= 2; ++frame) {
            RotateCylinders(rollers, angles, Axis::Z, 2.5f, Space::Local);
            for (size_t i = 0; i < count; ++i) {
                // One angle serves all the rollers and grows before each is set. With three of
                // them the first stands at 1 advance after the first frame and at 4 after the
                // second, and the shared angle ends at 6.
                const float expected = advance * static_cast<float>((frame - 1) * count + i + 1);
                EXPECT_NEAR(rollers[i]->LocalEulerAngles().z, expected, 1e-3) << count << " rollers, " << i;
            }
        }
        EXPECT_NEAR(angles.z, advance * 2 * static_cast<float>(count), 1e-3);
        EXPECT_EQ(angles.x, 0);
    }
}

TEST_F(RollerTest, AVerticalAxisTurnsNothing) {
    const auto rollers = Rollers(3);
    Vec3 angles(0);
    RotateCylinders(rollers, angles, Axis::Y, 50, Space::Local);
    EXPECT_EQ(angles, Vec3(0));
    for (const auto& roller : rollers) EXPECT_EQ(roller->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(RollerTest, TheAnglesAreTheWorldsOrTheStands) {
    const auto rollers = Rollers(1);
    Vec3 angles(0);
    RotateCylinders(rollers, angles, Axis::X, 3, Space::World);
    EXPECT_NEAR(glm::distance(rollers[0]->EulerAngles(), angles), 0, 1e-3);
    EXPECT_GT(glm::distance(rollers[0]->LocalEulerAngles(), angles), 1);

    // The angle carries on from the call before, so it now stands at two advances, this time
    // measured against the stand.
    RotateCylinders(rollers, angles, Axis::X, 3, Space::Local);
    EXPECT_NEAR(glm::distance(rollers[0]->LocalEulerAngles(), angles), 0, 1e-3);
    EXPECT_GT(glm::distance(rollers[0]->EulerAngles(), angles), 1);
}

// Half of the 7 s run-up gives 50. Half of the 3.5 s run-down leaves 25, and 2 s more outlast it,
// so the next hold starts from rest with full stamina.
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
    // Gives the sign of a part's turn about the world's x axis over one frame. The cross product
    // of its up vector before and after points along the axis of the turn, which holds as long as
    // a frame turns it by less than half a circle.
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

// A press on what is left of the stamina runs up over what is left, not over the whole.
TEST_F(DynamometerTest, ARunUpFromPartOfTheStaminaTakesWhatIsLeft) {
    Press();
    driver.Wait(4);
    driver.Release();
    // 4 of 7 s of the run-up were done, and 6 s of stamina are left: the rest takes 0.7 of those.
    Press();
    driver.Wait(2.1);
    // The first 4 s gave 4/7 of 100. The rest takes 6 x 0.7 = 4.2 s, so 2.1 s add half of the
    // missing 3/7: about 57 + 21 = 79.
    EXPECT_NEAR(speed, 100 * (4.0 / 7 + 3.0 / 7 / 2), 2);
    driver.Wait(2.1);
    EXPECT_NEAR(speed, 100, 1);
}

TEST_F(DynamometerTest, AStaminaLevelLengthensTheHoldAndTheFormulaCarMakesMoreOfIt) {
    const double base = PlayerSettings::Current()->driftRotateDuration;
    const double levels = 3 * UpgradeSettings::GetData().staminaUpgrade.effectRatio;
    SetLevel(UpgradeTypes::Stamina, 3);
    EXPECT_NEAR(FullHold(), base + levels, 0.15);

    EventManager::StartReward(RewardedType::F1);
    driver.Release();
    // The half more goes to the levels alone, not to the base. With an effect of 1 the base is 9,
    // and three levels give 12 s, or 13.5 s here. The hold before this one spent the stamina and
    // no refill is waited for, so the boost has to start with it full.
    EXPECT_NEAR(HoldUntilSpent(), base + levels * 1.5, 0.15);

    EventManager::EndReward(RewardedType::F1);
    EXPECT_NEAR(FullHold(), base + levels, 0.15);
}

TEST_F(DynamometerTest, PowerAndTuningsRaiseTheTopSpeedUnlessABoostHoldsItAtTheMost) {
    SetLevel(UpgradeTypes::Power, 2);
    EXPECT_EQ(TopSpeed(), 101);
    // A tuning tells at the next press.
    LeagueManager::instance->currentLeague->QuestSettings()->factors->UpdateQuestEffect(QuestEffectType::DriftSpeed, 5);
    Press();
    EXPECT_EQ(TopSpeed(), 106);
    driver.Release();
    LeagueManager::instance->currentLeague->QuestSettings()->factors->UpdateQuestEffect(QuestEffectType::DriftSpeed,
                                                                                        -5);

    for (const RewardedType boost : {RewardedType::SPEED, RewardedType::F1}) {
        EventManager::StartReward(boost);
        // Level 7 alone would make 99 + 7 = 106, so the 150 below can only come from the boost.
        SetLevel(UpgradeTypes::Power, 7);
        Press();
        driver.Wait(1);
        EXPECT_EQ(TopSpeed(), 150) << EnumName(boost);
        driver.Release();
        EventManager::EndReward(boost);
        driver.Wait(1.5);
        SetLevel(UpgradeTypes::Power, 2);
        EXPECT_EQ(TopSpeed(), 101) << EnumName(boost);
    }
}

// When a boost ends, the range goes back to 200 or to the power level, whichever is more: level
// 199 gives 200 and level 250 gives 250.
TEST_F(DynamometerTest, TheBoostsSetTheEnginesRange) {
    float range = -1;
    // A range that does not start at 0 is kept as -1, which no case expects, so it fails the
    // checks.
    On(EventManager::OnSetMinMaxRPM, [&](float min, float max) { range = min == 0 ? max : -1; });
    const struct {
        RewardedType boost;
        int powerLevel;
        float atStart;
        float atEnd;
    } cases[] = {
        {RewardedType::SPEED, 1, 150, 200},
        {RewardedType::F1, 1, 350, 200},
        {RewardedType::F1, 199, 350, 200},
        // A car whose power runs past the common range has its own.
        {RewardedType::F1, 250, 350, 250},
    };
    for (const auto& each : cases) {
        UpgradeSettings::GetData().powerUpgrade.level = each.powerLevel;
        EventManager::StartReward(each.boost);
        EXPECT_EQ(range, each.atStart) << EnumName(each.boost) << " " << each.powerLevel;
        EventManager::EndReward(each.boost);
        EXPECT_EQ(range, each.atEnd) << EnumName(each.boost) << " " << each.powerLevel;
        driver.Wait(1.5);
    }
}

TEST_F(DynamometerTest, ABenchBuiltDuringBoostsTakesThemOver) {
    const auto boosts = UIRewardedController::instance;
    boosts->speed->OnRewardedComplete();
    boosts->tire->OnRewardedComplete();
    driver.Wait(1);
    ASSERT_TRUE(boosts->speed->isRunning && boosts->tire->isRunning);
    // Both boosts run before the old bench goes, so the new one hears no start event and has to
    // find them running. The 15 s press then outlasts the 10 s of stamina, which only the tyre
    // boost allows.
    Destroy(LeagueManager::instance->currentDriftEnv);
    driver.Wait(fewFrames);
    LeagueManager::instance->EnvInvoker();
    driver.Wait(0.1);

    EXPECT_EQ(TopSpeed(), 150);
    Press();
    driver.Wait(15);
    EXPECT_TRUE(holding);
    EXPECT_NEAR(speed, 150, 1);
}

// A bench that has nothing to run up to has no rhythm to pay by.
TEST_F(DynamometerTest, ABenchWithNoTopSpeedPaysNothingAndLeavesTheCarWhole) {
    // With level 1 of power the top speed becomes -1 + 1 = 0. Dividing by it would put infinity or
    // NaN into the pose of the body, hence the check of each axis below.
    LeagueManager::instance->currentLeague->LeagueCarSettings->dynoSpeed = -1;
    ReloadLeague();
    ASSERT_EQ(TopSpeed(), 0);
    EXPECT_EQ(Earn(2), 0u);
    const auto body = Car()->transform->Find("Skeleton");
    for (const Vec3 pose : {body->LocalPosition(), body->LocalEulerAngles()})
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(std::isfinite(pose[axis]));
}

// Ticks fall at 0.5, 0.86 and 1.22 s, and the next at 1.58 s is too late for 1.4 s. Three ticks of
// two halves make six payouts.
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
    // The press is 9 s old by now, still within the stamina, so the same hold keeps its 150 after
    // the boost. Only a new press goes by the plain 100.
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
    // The end of the boost cuts the hold at once. The bar is a fifth full 1 s later, so it filled
    // up from empty.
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
    // The event goes out while no bench stands, and the car has to bear that. The six payouts from
    // the next bench match those of an undisturbed one.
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
    // Only the component is new; its object stays. The hold must still last the bench's 10 s, so
    // the new Rotater may not end it by a rule of its own.
    pivot->AddComponent<Rotater>();
    driver.Wait(0.1);
    EXPECT_NEAR(HoldUntilSpent(), 10, 0.2);
}

}  // namespace
}  // namespace tarnline
