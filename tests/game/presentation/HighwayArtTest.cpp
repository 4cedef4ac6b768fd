#include <fmt/format.h>

#include "engine/assets/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// The highway's settings, with their traffic, seen from the chase camera all along the stretch that the showroom lays.
class HighwayArtTest : public EngineTest {
protected:
    HighwayArtTest() : EngineTest(Files::BesideProgram()) {}
};

TEST_F(HighwayArtTest, EverySettingKeepsToTheBudgetAllAlongItsRoad) {
    constexpr std::string_view settings[] = {"Desert", "Motorway", "City", "Bridge"};
    SceneManager::Open("showroom/highway");
    Step();
    const Handle<Transform> eye = Named<Transform>("Camera");
    const Vec3 start = eye->Position();
    DrawList list;
    for (const std::string_view shown : settings) {
        SCOPED_TRACE(shown);
        for (const std::string_view setting : settings) Named(setting)->SetActive(setting == shown);
        int fewest = std::numeric_limits<int>::max();
        for (float z = 0; z <= 300; z += 12.5f) {
            eye->SetPosition(start + Vec3(0, 0, z));
            Step();
            list.Build(Screen::Size());
            ASSERT_LE(list.Statistics().triangles, 15'000) << z;
            fewest = std::min(fewest, list.Statistics().triangles);
        }
        // A road that has gone missing would keep to the budget too.
        EXPECT_GT(fewest, 2'500);
    }
}

}  // namespace
}  // namespace engine
