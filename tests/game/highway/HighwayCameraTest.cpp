#include <gmock/gmock.h>

#include "HighwayTest.h"
#include "engine/assets/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/render/rig/CameraShake.h"
#include "game/core/events/UIEventManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/camera/CameraController.h"
#include "game/highway/camera/CameraFX.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/NosController.h"

namespace tarnline::highway {
namespace {

using engine::VirtualCamera;

/// The race with the mode's own cameras, on a grid without rivals.
class HighwayCameras : public HighwayTest {
protected:
    HighwayCameras()
        : HighwayTest(R"(
nosOvertakePercentage: 5
)") {}

    void Open() { OpenRace(OneGridScene(-1, "- {name: Cameras, prefab: highway/cameras}\n")); }

    static CameraController& Director() { return *CameraController::instance; }
    static CameraFX& FX() { return *CameraFX::instance; }
    static VirtualCamera& Idle() { return *Director().gameIdleCamera; }
    static VirtualCamera& Pos() { return *Director().gamePosCamera; }
    static VirtualCamera& Follow() { return *Director().gameFollowCamera; }
    static Handle<VirtualCamera> Leader() {
        return Director().gameCamera->GetComponent<engine::CameraBrain>()->Leader();
    }
    static Car& Player() { return *RaceController::instance->playerCar; }
    static PlayerVehicle& Vehicle() { return *Player().vehicle.As<PlayerVehicle>(); }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(HighwayCameras, TheIdleCameraOpensOnItsDollyTheFollowCameraLeadsFromTheStartAndARespawnOpensBehindTheCar) {
    Open();
    const Handle<Transform> car = RaceController::instance->player;
    EXPECT_EQ(Director().transform->Position(), Vec3(-1, 0, -12));
    EXPECT_EQ(Follow().follow, car);
    EXPECT_EQ(Idle().lookAt, car);
    EXPECT_EQ(Idle().priority, 15);
    EXPECT_EQ(Pos().priority, 11);
    EXPECT_EQ(Follow().priority, 3);
    Step();
    EXPECT_EQ(Leader(), Director().gameIdleCamera);

    // The idle camera glides evenly to the dolly's third waypoint in three seconds.
    StepSeconds(1.5);
    EXPECT_NEAR(Director().dolly->pathPosition, 1, 0.05f);
    StepSeconds(1.6);
    EXPECT_EQ(Director().dolly->pathPosition, 2);

    RaceEventManager::StartGame();
    EXPECT_EQ(Director().gameCamera->depth, 3);
    EXPECT_EQ(Idle().priority, 1);
    EXPECT_EQ(Follow().priority, 10);
    // The position camera still outranks the follow camera for a tenth of a second.
    Step();
    EXPECT_EQ(Leader(), Director().gamePosCamera);
    StepSeconds(0.15);
    EXPECT_EQ(Pos().priority, 1);
    EXPECT_EQ(Follow().priority, 11);
    EXPECT_EQ(Leader(), Director().gameFollowCamera);

    // A comeback moves the rig to the car and opens on the position camera, without the dolly's glide.
    Director().dolly->pathPosition = 0;
    car->SetPosition({2, 0, 300});
    RaceEventManager::PlayerSpawn(car, true);
    StepSeconds(1);
    EXPECT_EQ(Director().transform->Position(), Vec3(2, 0, 300));
    EXPECT_EQ(Director().dolly->pathPosition, 0);
    EXPECT_EQ(Idle().priority, 1);
    EXPECT_EQ(Leader(), Director().gamePosCamera);
}

TEST_F(HighwayCameras, AccelerationWidensAndDropsTheFollowCameraAndNitroTakesItFurther) {
    Open();
    Race();
    const float initial = FX().initialFOV;
    ASSERT_LT(initial, FX().maxFOV);
    // Up to half the top acceleration factor the camera stays home.
    ASSERT_LT(Vehicle().AccPS(), 0.5f);
    EXPECT_EQ(Follow().fieldOfView, initial);
    EXPECT_EQ(Follow().offset, Vec3(0));

    // At the top the factor stops just short of 1, and the camera at the share it gives.
    StepSeconds(40);
    const float n = InverseLerp(0, 0.5f, Vehicle().AccPS() - 0.5f);
    ASSERT_GT(n, 0.99f);
    EXPECT_NEAR(Follow().fieldOfView, initial + n * (FX().maxFOV - initial), 0.01f);
    ExpectNear(Follow().offset, Vec3(0, -1.25f, -1.75f) * n, 0.005f);

    Player().nosController->AddNos(1);
    Player().nosController->UseNosIfAvailable();
    StepSeconds(0.1);
    EXPECT_TRUE(FX().nos);
    EXPECT_FALSE(FX().nosOK);
    StepSeconds(3.5);
    EXPECT_TRUE(FX().nosOK);
    EXPECT_NEAR(Follow().fieldOfView, FX().maxFOV, 0.05f);
    EXPECT_LT(Follow().offset.y, -2.4f);
    EXPECT_LT(Follow().offset.z, -2.6f);

    // Once the nitro ends the camera comes forward again, at the slow rate for two seconds.
    StepUntil([] { return !FX().nos; }, 2);
    EXPECT_FALSE(FX().nosOK);
    EXPECT_FALSE(FX().nosRelease);
    StepSeconds(2.1);
    EXPECT_TRUE(FX().nosRelease);
    StepSeconds(5);
    ExpectNear(Follow().offset, Vec3(0, -1.25f, -1.75f) * n, 0.02f);
}

TEST_F(HighwayCameras, TheStepIsTheSlowRateForTwoSecondsAfterAnyReleaseAndANitroUnderATenthNeverReachesTheCamera) {
    Open();
    Race();
    StepSeconds(40);
    const float n = InverseLerp(0, 0.5f, Vehicle().AccPS() - 0.5f);
    // Letting off is fast: a step of 4 x 0.02 of the way.
    auto stepFromHome = [] {
        Follow().offset = Vec3(0);
        FX().backupACC = 1;
        FX().ZTUpdate();
        return Follow().offset.y;
    };
    EXPECT_NEAR(stepFromHome(), -1.25f * n * 0.08f, 1e-5f);

    FX().NosActive();
    StepSeconds(0.1);
    FX().NosRelease();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_FALSE(FX().nosOK);
    }
    EXPECT_NEAR(stepFromHome(), -1.25f * n * 0.015f, 1e-5f);
    // A second release restarts the two seconds.
    StepSeconds(1.5);
    FX().NosRelease();
    StepSeconds(1.5);
    EXPECT_FALSE(FX().nosRelease);
    StepSeconds(0.6);
    EXPECT_TRUE(FX().nosRelease);
    EXPECT_NEAR(stepFromHome(), -1.25f * n * 0.08f, 1e-5f);
}

TEST_F(HighwayCameras, AWreckShakesAndJoltsTheCameraFreezesTheEasingAndLetsTheCarGoUntilTheNextSpawn) {
    Open();
    Race();
    StepSeconds(4);
    ASSERT_GT(Follow().fieldOfView, FX().initialFOV);
    const auto shake = Director().gameCamera->GetComponent<engine::CameraShake>();
    const engine::Shot still{Vec3(0), Quat(), 60};

    // The camera lets the wreck go at the end of its frame.
    Player().TakeDamage(100);
    Step();
    EXPECT_TRUE(FX().stopUpdateEase);
    const float fov = Follow().fieldOfView;
    StepSeconds(0.25);
    EXPECT_NE(shake->Shaken(still).position, still.position);
    ExpectNear(Follow().offset, {Follow().offset.x, 1, 2}, 0.05f);
    StepSeconds(0.8);
    EXPECT_EQ(Follow().offset, Vec3(0));
    StepSeconds(0.2);
    EXPECT_EQ(shake->Shaken(still).position, still.position);
    EXPECT_TRUE(Follow().follow);
    StepSeconds(0.3);
    EXPECT_FALSE(Follow().follow);
    EXPECT_EQ(Follow().fieldOfView, fov);

    const Handle<Transform> car = RaceController::instance->player;
    Follow().offset = {0, 3, 3};
    RaceEventManager::PlayerSpawn(car, true);
    EXPECT_FALSE(FX().stopUpdateEase);
    EXPECT_EQ(Follow().offset, Vec3(0));
    EXPECT_EQ(Follow().follow, car);
}

TEST_F(HighwayCameras, TheFinishReleasesTheCarAndTheSceneEndingEmptiesBothInstances) {
    Open();
    Race();
    RaceEventManager::RaceLevelComplete();
    StepSeconds(0.5);
    EXPECT_TRUE(Follow().follow);
    StepSeconds(0.2);
    EXPECT_FALSE(Follow().follow);

    // Whatever order the scene's objects go in, nothing calls into what is gone.
    OpenScene("- {name: Garage}");
    Step();
    EXPECT_FALSE(CameraController::instance);
    EXPECT_FALSE(CameraFX::instance);
    RaceEventManager::PlayerSpawn({}, false);
}

}  // namespace
}  // namespace tarnline::highway
