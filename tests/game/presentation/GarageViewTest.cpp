#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/CameraBrain.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/Interface.h"
#include "game/race/RaceTest.h"

namespace tarnline {
namespace {

/// The outer edge of the kerb of every garage's drift pad.
constexpr float kerbRadius = 7.5f;
/// The billboard's face is 5 by 2.8, centred on its node.
constexpr Vec3 faceCorners[] = {{-2.5f, 1.4f, 0}, {2.5f, 1.4f, 0}, {-2.5f, -1.4f, 0}, {2.5f, -1.4f, 0}};

/// The dyno bench's rollers reach this far to each side of their centres.
constexpr float rollerHalfLength = 1.45f;

/// The room that the garage's screen leaves for the scene, in pixels from the bottom left: below the league bar, above
/// the race button and its tags, and between the columns of buttons.
struct Room {
    float barBottom, raceTop, columnsLeft, columnsRight;
};

Rect OnScreen(std::string_view name, std::string_view below = {}) {
    Handle<Transform> found = GameObject::Find(below.empty() ? name : below)->transform;
    if (!below.empty()) found = found->Find(name);
    return Interface::ScreenRect(*found->gameObject->GetComponent<RectTransform>());
}

Room RoomOnThisScreen() {
    const float raceTop = std::max({OnScreen("RaceButtonArea").max.y, OnScreen("Difficulty", "RaceButton").max.y,
                                    OnScreen("RaceCount", "RaceButton").max.y});
    return {OnScreen("LeagueBarSlot").min.y, raceTop, OnScreen("LeftColumn").max.x, OnScreen("RightColumn").min.x};
}

Vec3 Seen(Vec3 world) {
    return Camera::Main()->WorldToScreenPoint(world);
}

/// Whether the pad's view films the garage. A garage may bring a closer view of its own, which frames it.
bool ThePadsViewLeads() {
    const auto pad = GameObject::Find("GarageView")->GetComponent<VirtualCamera>();
    return std::ranges::none_of(GameObject::FindComponents<VirtualCamera>(Search::ActiveOnly), [&](const auto& view) {
        return view != pad && view->IsEnabled() && view->priority >= pad->priority;
    });
}

class GarageViewTest : public RaceTest {
protected:
    /// Until the camera has blended to the view that leads: a change of scenery may bring a view of its own.
    void Settle() {
        WaitFor([] { return !Camera::Main()->GetComponent<engine::CameraBrain>()->IsBlending(); });
    }
};

TEST_F(GarageViewTest, TheWholeCircleAndEveryBillboardStayBetweenThePanelsOnEveryScreen) {
    OpenGarage();
    const std::shared_ptr<engine::Bundle> garages = engine::Bundle::Open("driftenvironments");
    ASSERT_TRUE(garages);
    ASSERT_THAT(garages->TemplateNames(), testing::Not(testing::IsEmpty()));

    // The screens that the game is judged on, and the tallest and the squattest that the garage's framings are for.
    for (const char* size : {"450x1050", "540x1170", "540x960", "768x1024", "800x1000"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {}", size));
        driver.Step();
        Settle();
        const Vec2 screen = engine::Screen::Size();
        const Room room = RoomOnThisScreen();
        ASSERT_LT(room.raceTop, room.barBottom);

        const Vec3 centre = GameObject::Find("RotationCentre")->transform->Position();
        Rect circle{Vec2(engine::infinity), Vec2(-engine::infinity)};
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const Vec3 seen = Seen(centre + kerbRadius * Vec3(std::sin(angle), 0, std::cos(angle)));
            circle.min = glm::min(circle.min, Vec2(seen));
            circle.max = glm::max(circle.max, Vec2(seen));
        }
        EXPECT_GT(circle.min.x, 0);
        EXPECT_LT(circle.max.x, screen.x);
        EXPECT_GT(circle.min.y, room.raceTop);
        EXPECT_LT(circle.max.y, room.barBottom);
        // Large enough to admire: it fills nearly the width, or most of the height that it may have, where the
        // billboard above it takes a share.
        EXPECT_TRUE(circle.Size().x > 0.9f * screen.x || circle.Size().y > 0.75f * (room.barBottom - room.raceTop))
            << "the circle is " << circle.Size().x << " by " << circle.Size().y << " pixels";

        int ownViews = 0;
        for (const std::string& name : garages->TemplateNames()) {
            SCOPED_TRACE(name);
            Play("scenery " + name);
            Settle();
            // A garage that brings a view of its own is judged from it, as the player sees it. The workshop's is close,
            // and must still show the tyres on the rollers, clear of the race button.
            if (!ThePadsViewLeads()) {
                ++ownViews;
                const Handle<GameObject> bench = GameObject::Find("Bench");
                ASSERT_TRUE(bench);
                for (const char* roller : {"Roller1", "Roller2", "Roller3", "Roller4"}) {
                    SCOPED_TRACE(roller);
                    const Handle<Transform> found = bench->transform->Find(roller);
                    ASSERT_TRUE(found);
                    for (const float end : {-rollerHalfLength, rollerHalfLength}) {
                        const Vec3 seen = Seen(found->TransformPoint({end, 0, 0}));
                        EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(0), testing::Lt(screen.x)));
                        EXPECT_THAT(seen.y, testing::AllOf(testing::Gt(room.raceTop), testing::Lt(room.barBottom)));
                    }
                }
            }
            const Handle<GameObject> place = GameObject::Find("AdvertPlace");
            ASSERT_TRUE(place);
            for (const Vec3 corner : faceCorners) {
                const Vec3 seen = Seen(place->transform->TransformPoint(corner));
                EXPECT_GT(seen.z, 0);
                EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(room.columnsLeft), testing::Lt(room.columnsRight)));
                EXPECT_THAT(seen.y, testing::AllOf(testing::Gt(room.raceTop), testing::Lt(room.barBottom)));
            }
        }
        // The workshop frames itself, so the own views are judged too.
        EXPECT_GT(ownViews, 0);
    }
}

}  // namespace
}  // namespace tarnline
