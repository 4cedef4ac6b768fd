#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// The game's own garages and tracks, which must leave room for the cars and the interface.
class EnvironmentsTest : public EngineTest {
protected:
    EnvironmentsTest() : EngineTest(Files::BesideProgram()) {}

    /// Shows each template of the bundle alone to a camera that has that rotation.
    void ForEach(const std::string& bundleName, const std::string& rotation, const std::function<void()>& look) {
        const std::shared_ptr<Bundle> bundle = Bundle::Open(bundleName);
        ASSERT_TRUE(bundle);
        ASSERT_THAT(bundle->TemplateNames(), testing::Not(testing::IsEmpty()));
        for (const std::string& name : bundle->TemplateNames()) {
            SCOPED_TRACE(name);
            OpenScene(
                fmt::format("- {{name: Eye, tag: MainCamera, rotation: {}, components: {{Camera: {{}}}}}}", rotation));
            Instantiate(bundle->Load(name));
            look();
        }
    }

    DrawStatistics SeenFrom(Vec3 eye) {
        Named("Eye")->transform->SetPosition(eye);
        Step();
        list.Build(Screen::Size());
        return list.Statistics();
    }

    DrawList list;
};

TEST_F(EnvironmentsTest, EveryGarageKeepsToItsShareOfTheBudget) {
    ForEach("driftenvironments", "[50, 0, 0]", [&] {
        const DrawStatistics seen = SeenFrom({0, 30, -27});
        EXPECT_LE(seen.triangles, 14'000);
        // The workshop's bench and its rollers move, and so are drawn apart.
        EXPECT_LE(seen.drawCalls, GameObject::Find("Bench") ? 11 : 4);
    });
}

TEST_F(EnvironmentsTest, EveryTrackKeepsToItsShareAndItsHorizonKeepsAhead) {
    ForEach("dragenvironments", "[10, 90, 0]", [&] {
        for (int x = -20; x <= 1750; x += 15) {
            const DrawStatistics seen = SeenFrom({x, 7, -3});
            ASSERT_THAT(seen.triangles, testing::AllOf(testing::Gt(5'000), testing::Le(15'000))) << x;
            ASSERT_LE(seen.drawCalls, 16) << x;
            ASSERT_EQ(Named("Backdrop")->transform->Position(), Vec3(x, 0, -3));
        }
    });
}

}  // namespace
}  // namespace engine
