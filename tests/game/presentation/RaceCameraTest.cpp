#include "engine/assets/Files.h"
#include "engine/render/Camera.h"
#include "game/race/RaceTest.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

/// Whole, between the race bar and the tachometer.
bool IsInTheClear(const Component& car) {
    for (const Vec3 corner : {Vec3(-0.9f, 0, -2), Vec3(0.9f, 0, -2), Vec3(0, 1.5f, 2)}) {
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(car.transform->TransformPoint(corner));
        if (!Rect{{0, 0.3f}, {1, 0.85f}}.Contains(seen)) return false;
    }
    return true;
}

using RaceCameraTest = RaceTest;

TEST_F(RaceCameraTest, ShowsBothCarsAtTheStartAndNeverLosesThePlayerAndStopsPastTheLine) {
    OpenGarage();
    EventManager::AddNos(1);
    GoToTheTrack();
    DriveUntil([] { return Player().engineStart; });
    EXPECT_TRUE(IsInTheClear(Opponent()));

    int framesLost = 0;
    drive::RaceDriver(driver, {.nitro = true}).DriveUntil([&] {
        framesLost += !IsInTheClear(Player());
        return !Player().canInput;
    });
    EXPECT_EQ(framesLost, 0);

    const Transform& rig = *GameObject::Find("CameraRig")->transform;
    const float atTheLine = rig.Position().x;
    driver.Wait(1.7);
    const float atRest = rig.Position().x;
    driver.Wait(0.5);
    EXPECT_GT(atRest, atTheLine + 10);
    EXPECT_EQ(rig.Position().x, atRest);
}

class FinishCameraTest : public engine::EngineTest {
protected:
    FinishCameraTest() : EngineTest(engine::Files::BesideProgram()) {}

    /// Where the camera is, a second after a standing car has set it off.
    float CameraXFor(float targetX) {
        OpenScene(fmt::format(R"(
- {{name: Car, components: {{BoxCollider: {{}}, PlayerCarMovement: {{startGasCurve: [[0, 1]]}}}}}}
- {{name: Target, position: [{}, 0, 0]}}
- {{name: Eye, components: {{Camera: {{enabled: false}}}}}}
- {{name: Gate, components: {{BoxCollider: {{trigger: true}}, FinishCamera: {{TargetPoint: /Target, _camera: /Eye}}}}}})",
                              targetX));
        StepSeconds(1);
        EXPECT_TRUE(Named<Camera>("Eye")->IsEnabled());
        return Named("Eye")->transform->Position().x;
    }
};

TEST_F(FinishCameraTest, ClosesInUnlessItStartsOnItsTarget) {
    EXPECT_NEAR(CameraXFor(10), 0.09, 0.005);
    EXPECT_EQ(CameraXFor(0), 0);
}

}  // namespace
}  // namespace tarnline
