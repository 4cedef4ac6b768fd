/*
 * Opens each showroom scene from the content beside the test program, steps it once and builds its
 * draw list, then checks that the car is visible and that the frame keeps to 60 draw calls and
 * 30,000 triangles.
 */
#include "engine/assets/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Showroom : public EngineTest {
protected:
    Showroom() : EngineTest(Files::BesideProgram()) {}
};

TEST_F(Showroom, EachSceneShowsItsCarWithinTheBudget) {
    DrawList list;
    for (const char* scene : {"showroom/garage", "showroom/track", "showroom/car"}) {
        SCOPED_TRACE(scene);
        SceneManager::Open(scene);
        Step();
        list.Build(Screen::Size());
        EXPECT_TRUE(Named("Car")->GetComponentInChildren<Renderer>()->IsVisible());
        EXPECT_LE(list.Statistics().drawCalls, 60);
        EXPECT_LE(list.Statistics().triangles, 30'000);
    }
}

}  // namespace
}  // namespace engine
