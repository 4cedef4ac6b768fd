#include "engine/render/Camera.h"
#include "game/race/RaceTest.h"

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

}  // namespace
}  // namespace tarnline
