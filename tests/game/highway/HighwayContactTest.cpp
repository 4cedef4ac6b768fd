/*
 * Checks what happens when the player's car touches, passes or runs into something: who attacks,
 * who loses health, which body move plays and what counts as an overtake. Each race starts with
 * the player alone on a straight, and cars are placed by hand at offsets from its current
 * position, so the distances decide the outcome. Contacts are read from the interaction
 * controller, knocks and bounces from the vehicle, and overtakes from the race event that the
 * fixture records. Several tests first drive until the speed is above 100, because slower passes
 * are not counted.
 */
#include <gmock/gmock.h>

#include "HighwayTest.h"
#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/UIEventManager.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/contact/AnimationProperties.h"
#include "game/highway/contact/CarInteractionController.h"
#include "game/highway/contact/StaticObstacle.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/hud/ComboGameUI.h"

namespace tarnline::highway {
namespace {

using testing::ElementsAre;

/// A race alone on a straight, with cars placed by hand beside and ahead of the player's.
class HighwayContacts : public HighwayTest {
protected:
    HighwayContacts()
        : HighwayTest(R"(
nosOvertakeDistance: 3
nosOvertakePercentage: 20
trafficCarsLayer: [Traffic]
)") {}

    // The race has to be open first, since the listener is registered through its controller. The
    // sides are kept in the order they are reported.
    void Open() {
        OpenRace(OneGridScene(0));
        RaceController::instance->Listen(RaceEventManager::OnOvertake,
                                         [this](OvertakeSide side) { overtakes.push_back(side); });
    }
    void Race() { HighwayTest::Race(0.1); }

    /// A car of the template, standing still where it is put.
    Handle<Car> Place(CarType type, Vec3 position, const std::string& name) {
        // The body and its model are made apart at the same spot, and the car takes the model in
        // before it gets its type. The name matters too: the contact code reports the touched car
        // by it.
        const auto body = Instantiate(Resources::LoadPrefab("highway/car"), position, Quat(1, 0, 0, 0));
        const auto model = Instantiate(Resources::LoadPrefab("test/model"), position, Quat(1, 0, 0, 0));
        const auto car = body->GetComponent<Car>();
        car->InitializeCar(model);
        car->InitializeCarType(type);
        body->name = name;
        return car;
    }

    static Car& Player() { return *RaceController::instance->playerCar; }
    static CarInteractionController& Contacts() { return *Player().interactionController; }
    static PlayerVehicle& Vehicle() { return *Player().vehicle.As<PlayerVehicle>(); }
    static Vec3 Position() { return Player().transform->Position(); }
    static std::string_view BodyState(Car& car) { return car.GetComponent<engine::Animator>()->CurrentState(); }

    std::vector<OvertakeSide> overtakes;
};

// With d as below, a car attacks at d of -2 or less, or between 0 and 2: -2 and 1 attack, while
// -1, 0 and 2 do not. The moves do not depend on that answer: this car gets the attacker's move in
// every case. Less than 0.8 to the side is a hit from behind. Further out the sign of x picks the
// side, and up to 3.5 along the track the other car takes a side hit.
TEST_F(HighwayContacts, TheAttackerIsTheCarAtLeastTwoBehindOrSlightlyAheadAlongsideAndTheSidesPickTheMoves) {
    Open();
    Race();
    // At x 0 the offsets 0.79 and 0.8 stay exact, and so does 200 + 3.5, so the limits are tested
    // without rounding.
    const auto other = Place(CarType::TRAFFIC, {0, 0, 200}, "Other");
    const auto& self = *other->interactionController;
    struct Case {
        Vec3 at;
        bool attacker;
        CarAnimationType selfMove;
        CarAnimationType otherMove;
    };
    const Case cases[] = {
        // The other car's place relative to this one: d is this car's z less the other's.
        {{0, 0, 2}, true, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0, 0, 0}, false, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0, 0, -2}, false, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0, 0, -1}, true, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0, 0, 1}, false, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0.79f, 0, 5}, true, CarAnimationType::ATTACKER_BACK, CarAnimationType::DEFENDER_BACK},
        {{0.8f, 0, 3.6f}, true, CarAnimationType::ATTACKER_BACK_L, CarAnimationType::DEFENDER_LEFT},
        {{0.8f, 0, 3.5f}, true, CarAnimationType::ATTACKER_BACK_L, CarAnimationType::SIDEHITLEFT},
        {{-1.5f, 0, 1}, false, CarAnimationType::ATTACKER_BACK_R, CarAnimationType::SIDEHITRIGHT},
        {{-1.5f, 0, -4}, false, CarAnimationType::ATTACKER_BACK_R, CarAnimationType::DEFENDER_RIGHT},
    };
    const auto probe = Place(CarType::TRAFFIC, {0, 0, 400}, "Probe");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        probe->transform->SetPosition(other->transform->Position() + c.at);
        EXPECT_EQ(self.DecideAttacker(probe->transform), c.attacker);
        CarAnimationType selfMove{}, otherMove{};
        self.DecideAnimationType(*probe->interactionController, selfMove, otherMove);
        EXPECT_EQ(selfMove, c.selfMove);
        EXPECT_EQ(otherMove, c.otherMove);
    }
    // These are the 5 the player's car loses and the 20 a rival loses in the tests below. The
    // difficulty is read at each call, so the same car gives 4 right after the change.
    EXPECT_EQ(self.DecideDamage(true), 5);
    EXPECT_EQ(self.DecideDamage(false), 20);
    InGameDataController::instance->raceDifficulty = RaceDifficulty::IMPOSSIBLE;
    EXPECT_EQ(self.DecideDamage(false), 4);
}

TEST_F(HighwayContacts, RunningIntoTrafficCostsThePlayerFiveKnocksBothBodiesAndPassingTheCarTouchedIsNoOvertake) {
    Open();
    Race();
    StepSeconds(2.5);
    ASSERT_GT(Vehicle().currentSpeed, 100);
    const auto traffic = Place(CarType::TRAFFIC, Position() + Vec3(1.2f, 0, 30), "Traffic_Estate");
    StepUntil([] { return Vehicle().IsHoldingInputs(); }, 1);
    // The player comes from behind and plays the attacker's move, yet it is the one that pays:
    // traffic keeps its full health, unlike a rival, which would lose 20.
    EXPECT_FLOAT_EQ(Player().Health(), 95);
    EXPECT_EQ(traffic->Health(), 100);
    EXPECT_EQ(Contacts().contactTransformName, "Traffic_Estate");
    EXPECT_FALSE(Contacts().available);
    EXPECT_EQ(BodyState(Player()), "AttackerBackLeft");
    // Side by side or from behind, by how far the hull had got in when the contact came.
    EXPECT_THAT(BodyState(*traffic), testing::AnyOf("DefenderLeft", "SideHitLeft"));
    const auto sparks = Contacts().contactParticle;
    EXPECT_TRUE(sparks->gameObject->IsActiveSelf());
    // The sparks move half a unit from their starting place towards the side of the touched car,
    // here the right.
    EXPECT_EQ(sparks->transform->LocalPosition().x, Contacts().initialContactParticlePos.x + 0.5f);

    // The car goes by the one it touched on its side ray: that counts nothing.
    StepUntil([&] { return Position().z > traffic->transform->Position().z + 8; }, 2);
    EXPECT_TRUE(overtakes.empty());
    // The name is kept only until the touched car has been passed. It is what keeps this pass from
    // counting.
    EXPECT_TRUE(Contacts().contactTransformName.empty());
    StepSeconds(0.2);
    EXPECT_TRUE(Contacts().available);
    // Still 95: the whole pass along the hull costs one hit, not one for each frame of contact.
    EXPECT_FLOAT_EQ(Player().Health(), 95);
}

TEST_F(HighwayContacts, EachCarPassedBesideCountsOnceOnItsSideAndASideStaysShutForAThirdOfASecond) {
    Open();
    Race();
    // Too slow: the car beside it is passed unseen.
    Place(CarType::TRAFFIC, Position() + Vec3(-2.4f, 0, 14), "Slow");
    StepSeconds(1);
    ASSERT_LT(Vehicle().currentSpeed, 100);
    EXPECT_TRUE(overtakes.empty());

    StepSeconds(2);
    ASSERT_GT(Vehicle().currentSpeed, 100);
    const Vec3 at = Position();
    // An offset of 2.4 to the side is near enough to be seen as a pass and wide enough not to
    // touch, as the full health at the end confirms.
    Place(CarType::TRAFFIC, at + Vec3(2.4f, 0, 40), "Right");
    Place(CarType::TRAFFIC, at + Vec3(-2.4f, 0, 80), "Left");
    // Passed within a third of a second of the one before it, on the same side.
    Place(CarType::TRAFFIC, at + Vec3(-2.4f, 0, 90), "LeftSoonAfter");
    Place(CarType::TRAFFIC, at + Vec3(-2.4f, 0, 200), "LeftLater");
    StepUntil([&] { return Position().z > at.z + 215; }, 5);
    // Four cars give three entries. The one at 90 comes just 10 after the one at 80, while the
    // left side is still shut; the one at 200 comes long after it has opened again.
    EXPECT_THAT(overtakes, ElementsAre(OvertakeSide::RIGHT, OvertakeSide::LEFT, OvertakeSide::LEFT));
    EXPECT_FLOAT_EQ(Player().Health(), 100);
}

TEST_F(HighwayContacts, ThePlayersTagFadesInAtTheStartWithItsPlaceAndItsBarsFollowTheDamage) {
    Open();
    const auto tag = Player().transform->Find("Indicator");
    EXPECT_FALSE(tag->gameObject->IsActiveSelf());
    Race();
    ASSERT_TRUE(tag->gameObject->IsActiveSelf());
    // The race has run for only a moment, so the tag is already active but still almost clear.
    EXPECT_LT(tag->GetComponent<CanvasGroup>()->alpha, 0.3f);
    StepSeconds(1);
    EXPECT_EQ(tag->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(tag->Find("Tag/Name")->GetComponent<Text>()->GetText(), "YOU");
    EXPECT_EQ(tag->Find("Tag/Place")->GetComponent<Text>()->GetText(), "1");

    const auto bar = [&](const char* name) { return tag->Find(fmt::format("Health/{}", name))->GetComponent<Image>(); };
    Player().TakeDamage(30);
    StepSeconds(0.4);
    // The green bar shows the loss first and the red one follows: at 0.4 s green is at 70 of 100
    // while red is still full, and by 0.9 s both agree.
    EXPECT_FLOAT_EQ(bar("Green")->fillAmount, 0.7f);
    EXPECT_FLOAT_EQ(bar("Red")->fillAmount, 1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bar("Red")->fillAmount, 0.7f);
}

TEST_F(HighwayContacts, AnOvertakeRisesInAPopUpOnItsOwnSideOfThePlayersCarOnly) {
    Open();
    Race();
    StepSeconds(2.5);
    ASSERT_GT(Vehicle().currentSpeed, 100);
    const Vec3 at = Position();
    // A rival of the same template beside the track: its pop-ups never move.
    const auto rival = Place(CarType::AI, at + Vec3(-9, 0, -20), "Rival");
    const auto popUps = [](Car& car, std::string_view side) {
        std::vector<Handle<OvertakeUI>> found;
        // The path repeats the side, as in Indicator/LeftOvertakes/Left1, and the numbers start at
        // 1.
        for (int i = 1; i <= 3; ++i)
            found.push_back(
                car.transform->Find(fmt::format("Indicator/{0}Overtakes/{0}{1}", side, i))->GetComponent<OvertakeUI>());
        return found;
    };
    const auto running = [](const std::vector<Handle<OvertakeUI>>& list) {
        return std::ranges::count_if(list, [](const Handle<OvertakeUI>& popUp) { return popUp->IsRunning(); });
    };
    const auto left = popUps(Player(), "Left");
    const auto right = popUps(Player(), "Right");
    ASSERT_EQ(left.size(), 3);

    Place(CarType::TRAFFIC, at + Vec3(2.4f, 0, 40), "Right");
    StepUntil([&] { return overtakes.size() == 1; }, 3);
    EXPECT_EQ(running(right), 1);
    EXPECT_EQ(running(left), 0);
    // It shows what the overtake adds to the gauge.
    EXPECT_EQ(right[0]->rewardText->GetText(), "20");
    EXPECT_TRUE(right[0]->gameObject->IsActiveInHierarchy());

    // Placed from where the car is now, since it has driven on past the first one.
    Place(CarType::TRAFFIC, Position() + Vec3(-2.4f, 0, 30), "Left");
    StepUntil([&] { return overtakes.size() == 2; }, 3);
    EXPECT_EQ(running(left), 1);
    // Each car of the template carries its own pop-ups, while the overtake event is shared. The
    // rival's must stay still for the event of the player's car.
    EXPECT_EQ(running(popUps(*rival, "Left")) + running(popUps(*rival, "Right")), 0);
}

TEST_F(HighwayContacts, ARivalTheCarRunsIntoTakesTwentyAndOneThatRunsIntoTheCarDealsItFive) {
    Open();
    Race();
    // The player's car 3 behind: it attacks, and the rival takes the damage.
    const auto rival = Place(CarType::AI, Position() + Vec3(0, 0, 3), "AI-Nadia");
    Step();
    // From 3 behind, the player's d is -3, so it attacks. A health of 80 and not 60 shows that the
    // hit is dealt once, though two cars take part in the contact.
    EXPECT_FLOAT_EQ(rival->Health(), 80);
    EXPECT_EQ(Player().Health(), 100);
    EXPECT_EQ(BodyState(Player()), "AttackerBack");
    EXPECT_EQ(BodyState(*rival), "DefenderBack");
    // Gives the player's contact controller time to become available again; a second contact too
    // soon would not be taken up.
    StepSeconds(0.5);

    // Alongside and a little ahead: the rival attacks, and the player's car is hit.
    const auto other = Place(CarType::AI, Position() + Vec3(1.2f, 0, 1), "AI-Tomas");
    // Seen from the rival d is 1, which makes it the attacker; seen from the player it is -1,
    // which does not. So the two cars agree on who is hit.
    Step();
    EXPECT_FLOAT_EQ(Player().Health(), 95);
    EXPECT_EQ(other->Health(), 100);
    EXPECT_FALSE(other->interactionController->available);
    StepSeconds(0.27);
    EXPECT_TRUE(other->interactionController->available);
}

TEST_F(HighwayContacts, ACarTaggedColliderWithoutACarAndAnObstacleWithoutItsRuleAreIgnored) {
    Open();
    Race();
    const auto stray = Instantiate(Resources::LoadPrefab("test/model"), Position() + Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    // Tag and layer are those of a real car, so the contact code takes an interest in it and then
    // finds no Car. The wall below likewise has the obstacle's tag but not its component.
    stray->tag = "Player";
    stray->layer = Player().mainCollider->gameObject->layer;
    stray->GetComponentInChildren<Collider>()->SetTrigger(true);
    stray->GetComponentInChildren<Collider>()->gameObject->tag = "Player";
    const auto wall = Instantiate(Resources::LoadPrefab("test/model"), Position() + Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    wall->GetComponentInChildren<Collider>()->gameObject->tag = "StaticObstacle";
    StepSeconds(0.1);
    EXPECT_EQ(Player().Health(), 100);
    EXPECT_FALSE(Vehicle().IsHoldingInputs());
    EXPECT_FALSE(Vehicle().IsBouncing());
    EXPECT_TRUE(Contacts().contactTransformName.empty());
}

TEST_F(HighwayContacts, AnObstacleBouncesTheCarAwayForLessTimeTheFasterItGoes) {
    Open();
    Race();
    // Far enough ahead that the car does not drive into it during the test: each bounce comes from
    // the direct call below.
    const auto block =
        Instantiate(Resources::LoadPrefab("test/model"), Position() + Vec3(0.5f, 0, 50), Quat(1, 0, 0, 0));
    auto& collider = *block->GetComponentInChildren<Collider>();
    collider.gameObject->AddComponent<StaticObstacle>();
    // The bounce lasts 0.2 s from a standstill and gets shorter with speed, down to 0.075 s. At
    // 260 that limit is already reached, so 400 gives the same.
    for (const auto& [speed, seconds] : {std::pair{0.0f, 0.2f}, {260.0f, 0.075f}, {400.0f, 0.075f}}) {
        SCOPED_TRACE(speed);
        Vehicle().currentSpeed = speed;
        // Read anew in each round, because every bounce leaves the car 1 further to the left and 5
        // poorer in health. The block stays on its right throughout.
        const float x = Position().x;
        const float health = Player().Health();
        Contacts().StaticObstacle(collider);
        EXPECT_TRUE(Vehicle().IsBouncing());
        EXPECT_FLOAT_EQ(Player().Health(), health - 5);
        // Away from the block, which is to the right.
        StepSeconds(seconds - 0.02f);
        EXPECT_TRUE(Vehicle().IsBouncing());
        StepSeconds(0.04f);
        EXPECT_FALSE(Vehicle().IsBouncing());
        EXPECT_NEAR(Position().x, x - 1, 0.05f);
        EXPECT_EQ(BodyState(Player()), "AttackerBackRight");
    }
}

TEST_F(HighwayContacts, TheFirstEntryOfAMoveNamesItsStateAndEveryMoveOfTheCarsHasOneOnTheTemplate) {
    AnimationProperties properties;
    // Two entries for one move: the order of the list decides, and the later one is never reached.
    properties.CarAnimations = {{CarAnimationType::BOOST, "Lift"}, {CarAnimationType::BOOST, "Other"}};
    EXPECT_EQ(properties.GetStateName(CarAnimationType::BOOST), "Lift");
    EXPECT_EQ(properties.GetStateName(CarAnimationType::IDLE), "");

    Open();
    const auto& animator = *Player().GetComponent<engine::Animator>();
    // Walks the moves by number and takes IDLE as the last. A move added after IDLE would go
    // unchecked here, and a gap in the numbers would fail.
    for (int type = 0; type <= static_cast<int>(CarAnimationType::IDLE); ++type) {
        const std::string& state = AnimationProperties::Instance()->GetStateName(static_cast<CarAnimationType>(type));
        SCOPED_TRACE(type);
        EXPECT_TRUE(animator.HasState(state));
    }
}

}  // namespace
}  // namespace tarnline::highway
