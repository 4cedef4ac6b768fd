/*
 * Checks a car's effects in two settings: on the garage car of the booted game, and in a small
 * written scene. The garage tests look their components up on the current car, since spawning
 * another league's car changes what they would find, and then step time to see which particle
 * systems emit. The written scene pits two cars against one pool, so that a particle copy can be
 * followed from the pool to a car, back, and on to the next car.
 */
#include "engine/assets/Files.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/presentation/effects/ExhaustFX.h"
#include "game/presentation/effects/SkidMark.h"
#include "game/presentation/effects/VFXPool.h"
#include "support/EngineTest.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

class ExhaustFXTest : public GarageTest {
protected:
    bool BackfiresAfterADrift() {
        // What was earned does not matter here. The flame is read as soon as the call returns, so
        // a backfire that has already ended would count as none.
        Earn(0.5);
        return Car()->GetComponentInChildren<ExhaustFlame>()->GetComponent<ParticleSystem>()->IsEmitting();
    }

    static Handle<ParticleController> Effect(ParticleTypes type) {
        const auto effects = Car()->GetComponentsInChildren<ParticleController>();
        // The first effect of the type wins. Without one the handle is null, which the test
        // without pools relies on.
        const auto found = std::ranges::find(effects, type, [](const auto& effect) { return effect->type; });
        return found == effects.end() ? nullptr : *found;
    }
};

TEST_F(ExhaustFXTest, TheGarageBackfireNeedsTheChargerAndTimeToRearm) {
    Boot();
    EXPECT_FALSE(BackfiresAfterADrift());
    EventManager::ActiveExhaustCharger();
    EXPECT_EQ(Prefs::GetInt("BRONZESoundKeyQVNK"), 1);
    EXPECT_TRUE(BackfiresAfterADrift());
    // The second drift follows straight on the first, before the flame has rearmed; the wait of 4
    // seconds then gives it time.
    EXPECT_FALSE(BackfiresAfterADrift());
    driver.Wait(4);
    EXPECT_TRUE(BackfiresAfterADrift());
}

TEST_F(ExhaustFXTest, TheNextCarGetsTheSameSmokeInItsLeaguesTint) {
    Boot();
    const auto smoke = Effect(ParticleTypes::DriftTireSmoke);
    // The colour is read through the handle taken before the car changed, so the same smoke is
    // asked both times.
    const auto tint = [&] { return smoke->GetComponentInChildren<ParticleSystem>()->SharedMaterial()->color; };
    EXPECT_EQ(tint(), Color::white);

    LeagueManager::SetCurrentLeagueID(6);
    LeagueManager::instance->Spawn();
    driver.Wait(1);
    EXPECT_EQ(Effect(ParticleTypes::DriftTireSmoke), smoke);
    EXPECT_NEAR(smoke->transform->WorldScale().x, Car()->transform->WorldScale().x, 1e-4);
    EXPECT_NE(tint(), Color::white);
}

TEST_F(ExhaustFXTest, ANitroFlameThatIsStoppedEarlyNeverBurns) {
    Boot();
    const auto flame = Car()->GetComponentInChildren<NitroFlame>();
    const auto stage = [&](int index) { return flame->transform->GetChild(index)->GetComponent<ParticleSystem>(); };
    flame->StartNos();
    driver.Wait(0.1);
    flame->StopNos();
    EXPECT_TRUE(stage(2)->IsEmitting());
    // The stop comes at 0.1 seconds and this look at 0.3. The uninterrupted start below has the
    // stage burning within 0.2, so a stop that failed to cancel it would show.
    driver.Wait(0.2);
    EXPECT_FALSE(stage(1)->IsEmitting());

    flame->StartNos();
    driver.Wait(0.2);
    EXPECT_TRUE(stage(1)->IsEmitting());
}

TEST_F(ExhaustFXTest, CarsAndMarksDoWithoutTheirPools) {
    Boot();
    const auto mark = TrailSpawner::Instance->Get();
    // The mark goes back first, so it is the spawner's when that is destroyed. Its handle must
    // read empty at the end.
    mark->ReturnToPool();
    Destroy(TrailSpawner::Instance->gameObject);
    Destroy(VFXPool::Instance->gameObject);

    EventManager::StartReward(RewardedType::F1);
    driver.Wait(5);
    EXPECT_GT(Earn(1), 0u);
    EXPECT_FALSE(Effect(ParticleTypes::DriftTireSmoke));
    EXPECT_FALSE(mark);
}

class EffectSeatsTest : public engine::EngineTest {
protected:
    EffectSeatsTest() : EngineTest(engine::Files::BesideProgram()) {}
};

// A nitro copy is woken under its outlet and takes its own scale there, new or reused; a smoke copy is woken first and
// keeps the size it had in the pool.
TEST_F(EffectSeatsTest, ANitroCopyTakesItsOwnScaleUnderAScaledOutletAndASmokeCopyKeepsItsSize) {
    // NextCar starts inactive so that it takes nothing from the pool until the test wakes it.
    OpenScene(R"(
- name: Pool
  components: {VFXPool: {particles: [{type: NOS, path: effects/nitro}, {type: DragTireSmoke, path: effects/launch-smoke}]}}
- name: Car
  scale: 2
  components: {ExhaustFX: {nitroTrailPoint: [./Outlet], dragTireSmokePlaceHolder: ./Axle}}
  children: [{name: Outlet}, {name: Axle}]
- name: NextCar
  active: false
  scale: 2
  components: {ExhaustFX: {nitroTrailPoint: [./Outlet]}}
  children: [{name: Outlet}])");
    const auto seated = [](std::string_view car, std::string_view seat) {
        const auto effect = Named(car)->transform->Find(seat)->GetChild(0)->GetComponent<ParticleController>();
        EXPECT_TRUE(effect->gameObject->IsActiveInHierarchy());
        return effect;
    };
    // Both templates leave their scale at one.
    const auto nitro = seated("Car", "Outlet");
    // Under the car's scale of 2 a local 1 makes the flame twice its size, while the smoke's local
    // 0.5 brings it back to a world scale of 1.
    EXPECT_EQ(nitro->transform->LocalScale(), Vec3(1));
    const auto smoke = seated("Car", "Axle");
    EXPECT_EQ(smoke->transform->LocalScale(), Vec3(0.5f));

    VFXPool::Instance->SetParticleToPool(nitro);
    // The scale is spoiled after the return, so the 1 found later must have been set on reuse.
    nitro->transform->SetLocalScale(Vec3(3));
    Named("NextCar")->SetActive(true);
    const auto reused = seated("NextCar", "Outlet");
    EXPECT_EQ(reused, nitro);
    EXPECT_EQ(reused->transform->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace tarnline
