/*
 * Runs a player along a short path into gates, diamonds, obstacles and stackable items, and checks
 * what each contact announces and how it changes the scene. Picked-up raw items form a line ahead
 * of the runner, in which each item follows the one before it. Obstacles cut that line, and
 * products use it up item by item until they join a stack of their own. Scenes are written inline,
 * so positions along z decide the order of the contacts.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/template/RunnerTest.h"
#include "game/template/pickups/Gate.h"
#include "game/template/player/PlayerPathFollower.h"
#include "game/template/stacks/StackControllers.h"

namespace tarnline::runner {
namespace {

class Pickups : public RunnerTest {
protected:
    static std::vector<Handle<StackableBase>> Stacked(std::string_view stack) {
        std::vector<Handle<StackableBase>> items;
        // The children stand in the order of the line, so the index here is also the expected
        // queueID.
        for (const Transform* child : Named(stack)->transform->Children()) {
            items.push_back(child->GetComponent<StackableBase>());
        }
        return items;
    }
};

TEST_F(Pickups, EachReactsToThePlayerOnceAndReportsWhatItIs) {
    // The items stand at 2 to 6 along z, so the runner meets them in the order of the expected
    // text. Halving and a negative level effect both count as NEGATIVE.
    Open(1, R"(
  - {name: Half, position: [0, 0, 2], components: {BoxCollider: {trigger: true}, CanvasGroup: , Gate: {gateInner: ., gateRewardType: MULTIPLY, gateRewardCount: 0.5}}}
  - {position: [0, 0, 3], components: {BoxCollider: {trigger: true}, CanvasGroup: , Gate: {gateInner: ., gateRewardType: ADD, gateRewardCount: 5}}}
  - {position: [0, 0, 4], components: {SphereCollider: {trigger: true}, Diamond: {diamondObject: ./Gem}}, children: [{name: Gem}]}
  - {position: [0, 0, 5], components: {SphereCollider: {trigger: true}, Collectable: {levelEffect: -1}}}
  - name: Cone
    position: [0.5, 0, 6]
    components:
      BoxCollider: {trigger: true}
      DynamicObstacle: {fileEffect: 2}
      InteractionModule: {rotateOffset: 90, moveOffset: 1, speed: 0.2, easing: Linear}
)");
    std::string heard;
    Levels().Listen(EventManager::OnCollectItem, [&](ItemType type) { heard += fmt::format("{} ", EnumName(type)); });
    Levels().Listen(EventManager::OnAddGateReward,
                    [&](GateReward type, float count) { heard += GateLabel(type, count) + " "; });
    Levels().Listen(EventManager::OnPlayerHitObstacle, [&](int count, Vec3 at, bool dynamic) {
        heard += fmt::format("hit {} at {} {}", count, at.z, dynamic);
    });
    Begin();
    StepSeconds(2);
    // Sends the player back to the start for a second run over the same items. The text heard must
    // not grow.
    Named<PlayerPathFollower>("Player")->distanceTravelled = 0;
    StepSeconds(2);
    EXPECT_EQ(heard, "NEGATIVE /2 POSITIVE +5 DIAMOND NEGATIVE hit 2 at 6 true");

    EXPECT_EQ(Named<CanvasGroup>("Half")->alpha, 0);
    EXPECT_FALSE(Named("Gem")->IsActiveSelf());
    // The player passed on its left, so it went right, and ahead.
    EXPECT_LT(glm::distance(Named("Cone")->transform->Position(), Vec3(1.5f, 0, 7)), 0.001f);
    EXPECT_NEAR(Named("Cone")->transform->EulerAngles().y, 90, 0.01f);
}

// The garage's screen flies the icon; here it was put away before it ever started, where no search would find it.
TEST_F(Pickups, ATakenDiamondFliesAnIconThroughTheGaragesScreen) {
    Open(1, R"(
  - {position: [0, 0, 3], components: {SphereCollider: {trigger: true}, Diamond: {diamondObject: ./Gem}}, children: [{name: Gem}]})",
         R"(
- {name: Camera, tag: MainCamera, position: [0, 8, -10], components: {Camera: }}
- name: Hub
  rect: {}
  components: {Canvas: }
  children:
    - name: Garage
      rect: {}
      components: {GameScreen: {raceButton: ./Race, collectDiamondUIAnimation: true, diamondImageRect: ./Counter}}
      children: [{name: Race, rect: {}, components: {Image: , Button: }}, {name: Counter, rect: {anchor: top}}]
    - {name: Flights, rect: {}, components: {UIDiamondPool: {prefab: {prefab: screens/flights/coin}, activeParent: .}}}
)");
    Named("Garage")->SetActive(false);
    const auto flying = [] {
        const auto& icons = Named("Flights")->transform->Children();
        // Only active icons count as flying, because a pool may also hold idle ones.
        return std::ranges::count_if(icons, [](const Transform* icon) { return icon->gameObject->IsActiveSelf(); });
    };
    Begin();
    Step();
    // After a single step the runner has not reached the diamond at z 3, so an icon here would
    // have come from the start itself.
    EXPECT_EQ(flying(), 0);
    StepSeconds(1);
    EXPECT_FALSE(Named("Gem")->IsActiveSelf());
    EXPECT_EQ(flying(), 1);
}

TEST(GateLabel, ShowsTheRewardAsTheGateReadsIt) {
    // A factor between 0 and 1 is shown as a division, so 0.5 becomes /2, while 0 stays x0, having
    // no divisor to show. An added 0 gets no sign.
    const struct {
        GateReward type;
        float count;
        const char* label;
    } cases[] = {{GateReward::MULTIPLY, 3, "x3"},    {GateReward::MULTIPLY, 1.5f, "x1.5"},
                 {GateReward::MULTIPLY, 0.5f, "/2"}, {GateReward::MULTIPLY, 0, "x0"},
                 {GateReward::ADD, 5, "+5"},         {GateReward::ADD, -5, "-5"},
                 {GateReward::ADD, 0, "0"}};
    for (const auto& [type, count, label] : cases) EXPECT_EQ(GateLabel(type, count), label) << count;
}

// The game's gates spell out their labels by hand, since nothing asks a gate for its own.
TEST_F(Pickups, EveryGateOfTheGameSaysWhatItDoes) {
    OpenScene("[{name: One, prefab: Levels/1}, {name: Two, prefab: Levels/2}]");
    Step();
    const auto gates = FindObjectsOfType<Gate>();
    // Keeps the loop below from passing because no gate was found.
    EXPECT_GE(gates.size(), 3u);
    for (const Handle<Gate>& gate : gates) {
        const auto label = gate->GetComponentInChildren<Text>();
        // Must be copied before SetRewardText, which overwrites the label with the text made from
        // the gate's reward.
        const std::string authored = label->GetText();
        gate->SetRewardText();
        EXPECT_EQ(authored, label->GetText()) << gate->gameObject->Path();
    }
}

TEST_F(Pickups, RawItemsLineUpAheadEachFollowingTheOneBefore) {
    Open(1,
         "  - {position: [0, 0, 2], repeat: {count: 3, step: [0, 0, 2]}, components: {SphereCollider: {trigger: "
         "true}, StackableRaw: }}");
    Begin();
    StepSeconds(1.5);
    const auto items = Stacked("Stack");
    ASSERT_EQ(items.size(), 3u);
    // The first item follows a point on the player, and every later one follows the item before
    // it.
    EXPECT_EQ(items[0]->stackPoint.Get(), Named("Side")->transform);
    EXPECT_EQ(items[2]->stackPoint.Get(), items[1]->transform);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(items[static_cast<size_t>(index)]->queueID, index);
        // The spacing is 1.5, so the three items stand 1.5, 3 and 4.5 ahead of the runner.
        EXPECT_NEAR(items[static_cast<size_t>(index)]->transform->Position().z, Position().z + 1.5f * (index + 1),
                    0.01f);
    }

    // Moved aside, each item closes a share of the gap to the one before, so the line bends after the runner.
    Named("Side")->transform->SetLocalPosition({2, 0, 0});
    Step();
    // An item closes a third of its gap in one step. The point moved by 2, so the first goes to
    // 2/3, and the second to a third of that, about 0.22. This holds because the first has already
    // moved when the second looks at it; in the other order the second would still be at 0.
    const float first = items[0]->transform->Position().x;
    EXPECT_NEAR(first, 2 / 3.0f, 0.01f);
    EXPECT_NEAR(items[1]->transform->Position().x, first / 3, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(items[2]->transform->Position().x, 2, 0.01f);
}

TEST_F(Pickups, AnObstacleThrowsAheadAllFromTheItemThatItHit) {
    Open(1,
         "  - {position: [0, 0, 2], repeat: {count: 3, step: [0, 0, 2]}, components: {SphereCollider: {trigger: "
         "true}, StackableRaw: }}");
    Begin();
    StepSeconds(3);
    const auto stack = Named<RawStackController>("Stack");
    const auto items = Stacked("Stack");
    ASSERT_EQ(items.size(), 3u);

    // The hit item has index 1 of three, so items 1 and 2 leave and only item 0 stays.
    stack->CollideObstacle(items[1], 1);
    EXPECT_EQ(stack->StackableCount(), 1);
    EXPECT_EQ(items[2]->queueID, StackableBase::loose);
    // Without a parent, a thrown item no longer moves along with the runner.
    EXPECT_FALSE(items[2]->transform->Parent());
    // Taken before the next step, so that the flight is measured from where the item was hit.
    const Vec3 thrownFrom = items[1]->transform->Position();
    std::vector<Vec3> flight;
    // Sixty steps have to cover the whole flight, since the last recorded position is taken as the
    // landing place.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        flight.push_back(items[1]->transform->Position());
    }
    // Where it lands it bounces once more, easing out: high early in the bounce, low late, where a linear one is even.
    const auto landed = std::ranges::find(flight, flight.back().z, &Vec3::z);
    // The bounce is read up to nine frames after the landing, so that many must have been
    // recorded.
    ASSERT_LT(landed + 9, flight.end());
    EXPECT_GT(landed[3].y - landed[9].y, 0.15f);
    EXPECT_EQ(flight.back().y, thrownFrom.y);
    // The landing place varies within limits: 5 to 9 ahead of the hit, and at most 3 to either
    // side.
    EXPECT_GE(items[1]->transform->Position().z, thrownFrom.z + 5);
    EXPECT_LE(items[1]->transform->Position().z, thrownFrom.z + 9);
    EXPECT_LE(std::abs(items[1]->transform->Position().x), 3);

    // With a single item left there is no throw; it is switched off and the stack is empty.
    stack->CollideObstacle(items[0], 0);
    EXPECT_EQ(stack->StackableCount(), 0);
    EXPECT_FALSE(items[0]->gameObject->IsActiveSelf()) << "the last one is lost";
}

TEST_F(Pickups, TheRawStackTellsWhoeverListensWhenItHasOneItemAndWhenNone) {
    Open(1,
         "  - {position: [0, 0, 2], repeat: {count: 2, step: [0, 0, 2]}, components: {SphereCollider: {trigger: "
         "true}, StackableRaw: }}");
    Begin();
    StepSeconds(1);
    const auto stack = Named<RawStackController>("Stack");
    ASSERT_EQ(stack->StackableCount(), 2) << "no one listened as it filled";

    std::vector<bool> heard;
    // Subscribed after the stack was filled, so only the two removals below are heard.
    Levels().Listen(stack->pushingStarted, [&](bool pushing) { heard.push_back(pushing); });
    // Of two items, the first contact leaves one, which is announced as true, and the second
    // leaves none, announced as false.
    stack->CollideProduct();
    stack->CollideProduct();
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Pickups, AProductTakesOneStackedItemAContactAndJoinsItsStackAtItsCount) {
    // The product stands at z 15, so the path is lengthened before the level is opened.
    pathLength = 30;
    Open(1, R"(
  - {position: [0, 0, 2], repeat: {count: 4, step: [0, 0, 1.5]}, components: {SphereCollider: {radius: 0.3, trigger: true}, StackableRaw: }}
  - {name: Hungry, position: [0, 0, 15], components: {BoxCollider: {size: 0.5, trigger: true}, StackableProduct: {stackType: PRODUCT, myCreateCount: 3}}}
)");
    Begin();
    StepSeconds(1.5);
    const auto stack = Named<RawStackController>("Stack");
    ASSERT_EQ(stack->StackableCount(), 4);
    // Two of the four items are gone by now, but the product needs three, so it has not joined its
    // stack yet.
    StepUntil([&] { return stack->StackableCount() < 3; });
    EXPECT_EQ(Named<ProductStackController>("Products")->StackableCount(), 0);
    StepUntil([&] { return Named<ProductStackController>("Products")->StackableCount() == 1; });
    // Four items less the three it needed leave one. The product counts its need down to 0 and
    // joins with the third item.
    EXPECT_EQ(stack->StackableCount(), 1);
    EXPECT_EQ(Named<ProductStackController>("Products")->GetProduct(), Named<StackableProduct>("Hungry"));
    EXPECT_EQ(Named<StackableProduct>("Hungry")->myCreateCount, 0);
}

}  // namespace
}  // namespace tarnline::runner
