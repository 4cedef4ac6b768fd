/*
 * Plays highway races frame by frame in a built scene and compares the car, the race controller
 * and the nitro gauge with worked-out positions, speeds and times. A test opens the scene, lets
 * the race start, then steers through Input, raises race events or calls the car directly, and
 * steps time before it looks at the result. Listeners are added before the event they count, since
 * they record only what is raised afterwards. A separate fixture loads tuning without a scene and
 * checks which values are refused.
 */
#include <gmock/gmock.h>

#include "HighwayTest.h"
#include "engine/assets/Files.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/highway/HighwayResult.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/TutorialKeys.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/contact/CarInteractionController.h"
#include "game/highway/flow/RaceController.h"
#include "game/highway/input/NosController.h"

namespace tarnline::highway {
namespace {

using testing::ElementsAre;

/// Counts its frames, and does what it is told in each.
class Ticker : public IUpdate {
public:
    // Counts before it calls onTick, so a frame in which the callback changes the update list is
    // counted too. The check is needed because calling an empty std::function throws.
    void ZTUpdate() override {
        ++ticks;
        if (onTick) onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

/// A race at speeds in world units a second: a speed constant of 1.2 over a step of 0.02 a frame.
class HighwayRace : public HighwayTest {
protected:
    // The 5 percent makes an overtake worth 0.05 of the gauge, which the test of the filling gauge
    // adds up.
    HighwayRace()
        : HighwayTest(R"(
nosOvertakePercentage: 5
)") {}

    // In each spot S is where the player's car appears and E is where its roll-in ends. The
    // tutorial spot lists no places for rivals. The extra text is appended to the scene, so it has
    // to be top-level list entries in YAML.
    void Open(const std::string& extra = "") {
        OpenRace(RaceSystems("//One, //One, //Three", "//Tutorial", "2, 0, 500") + R"(
- name: One
  components: {CarSpot: {playerStart: ./S, playerEnd: ./E, aiSpots: [./E]}}
  children: [{name: S, position: [-1, 0, -10]}, {name: E, position: [-1, 0, 0]}]
- name: Three
  components: {CarSpot: {playerStart: ./S, playerEnd: ./E, aiSpots: [./E]}}
  children: [{name: S, position: [2, 0, -20]}, {name: E, position: [2, 0, -5]}]
- name: Tutorial
  components: {CarSpot: {playerStart: ./S, playerEnd: ./E}}
  children: [{name: S, position: [0, 0, -12]}, {name: E, position: [0, 0, 0]}]
)" + extra);
    }

    // These helpers look the race up anew on each call, so they also work for a second race in the
    // same test. They need an open race.
    static RaceController& Controller() { return *RaceController::instance; }
    static Car& Player() { return *Controller().playerCar; }
    // The cast holds for the player's car only, whose vehicle is a PlayerVehicle.
    static PlayerVehicle& Vehicle() { return *Player().vehicle.As<PlayerVehicle>(); }
    static NosController& Gauge() { return *Player().nosController; }
    static Vec3 Position() { return Player().transform->Position(); }
};

// With no tutorial key stored, the race is the tutorial: its own spot, no rivals, and a finish
// whose z is the race length of 1500.
TEST_F(HighwayRace, TheTutorialRaceRollsInOnItsOwnSpotWithoutRivalsAndTheFinishAtTheRaceLength) {
    Open();
    EXPECT_TRUE(Controller().tutorialLevel);
    EXPECT_EQ(Position(), Vec3(0, 0, -12));
    EXPECT_TRUE(Controller().AiCarIDs.empty());
    EXPECT_EQ(Controller().GetEndPos(), 1500);
    EXPECT_EQ(Named("Finish")->transform->Position(), Vec3(2, 0, 1500));
    EXPECT_EQ(Controller().player, Player().transform);

    // The model's own colliders go: the car touches by the template's hull alone.
    EXPECT_EQ(Player().mainCollider->gameObject->name, "Hull");
    EXPECT_EQ(Player().gameObject->GetComponentsInChildren<Collider>(Search::IncludeInactive).size(), 1u);
    EXPECT_EQ(Player().ToString(), "PLAYER-YOU");
    EXPECT_EQ(Player().GetCarHeight(), 0);

    // The roll-in covers the 12 units from S to E within these 3.1 seconds, before any start is
    // raised.
    StepSeconds(3.1);
    EXPECT_NEAR(Position().z, 0, 1e-4f);
    EXPECT_EQ(Player().GetTopSpeed(), 150);
}

// A stored tutorial key turns the tutorial off. With three rivals the player gets the third spot
// in the list, Three, and so appears at z -20.
TEST_F(HighwayRace, OutsideTheTutorialThePlayerTakesTheSpotForItsRivals) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    Open();
    EXPECT_FALSE(Controller().tutorialLevel);
    EXPECT_EQ(Controller().aiCount, 3);
    EXPECT_EQ(Position(), Vec3(2, 0, -20));
}

// Registering the same object twice must not make it tick twice, and an object queued for removal
// during a pass must not tick later in that same pass.
TEST_F(HighwayRace, TheUpdateListRunsOnceEachInOrderAndDrainsWhatLeftBeforeTheNextPass) {
    Open();
    RaceEventManager::StartGame();
    const auto first = Spawn<Ticker>("First");
    const auto second = Spawn<Ticker>("Second");
    const auto third = Spawn<Ticker>("Third");
    Controller().RegisterUpdate(first);
    Controller().RegisterUpdate(first);
    Controller().RegisterUpdate(second);
    Controller().RegisterUpdate(third);

    // The first takes the second out of the pass, and destroys the third, while the pass runs.
    first->onTick = [&] {
        Controller().AddRemoveQueue(second);
        Controller().AddRemoveQueue(second);
        // The callback runs again in later frames, when the third is already destroyed, so the
        // handle is checked first.
        if (third) Destroy(third->gameObject);
    };
    Step();
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 0);
    // Three more passes bring the first to 1 + 3 = 4 ticks; the second, gone from the list, stays
    // at 0.
    Step(3);
    EXPECT_EQ(first->ticks, 4);
    EXPECT_EQ(second->ticks, 0);
    EXPECT_FALSE(Controller().IsRegistered(second));

    // The callback is cleared first, or it would take the second out again in the next pass.
    first->onTick = {};
    Controller().RegisterUpdate(second);
    Controller().pause = true;
    Step();
    EXPECT_EQ(second->ticks, 0);
    Controller().pause = false;
    Step();
    EXPECT_EQ(second->ticks, 1);
}

// The static instances must be empty once the scene is gone, or the next race would find the old
// one still in place.
TEST_F(HighwayRace, ARaceThatEndsWithTheSceneLeavesNothingBehindAndTheNextRaceTakesOver) {
    Open();
    Race();
    OpenScene("- {name: Garage}");
    Step();
    EXPECT_FALSE(RaceController::instance);
    // The qualified name is needed: within this namespace a plain HighwayRace means the test
    // fixture.
    EXPECT_FALSE(tarnline::HighwayRace::current);
    EXPECT_FALSE(RaceEventManager::instance);

    Open();
    Race();
    EXPECT_TRUE(Controller().gameStarted);
    EXPECT_GT(Position().z, 1);
}

TEST_F(HighwayRace, TheCarDrivesItselfToTheFinishAndTheRaceEndsOnceInAWin) {
    Open();
    std::vector<UIScreenType> screens;
    int finishes = 0;
    Controller().Listen(UIEventManager::OnChangeScreen, [&](UIScreenType screen) { screens.push_back(screen); });
    Controller().Listen(RaceEventManager::OnRaceLevelCompleted, [&] { ++finishes; });
    Race();
    StepUntil([] { return Controller().complete; }, 20);
    EXPECT_GE(Position().z, 1500);
    EXPECT_TRUE(Player().IsLevelComplete());
    EXPECT_EQ(Controller().GetPlayerOrder(), 1);

    // No drag race in this scene to count the win: the screen opens all the same.
    StepSeconds(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(screens, ElementsAre(UIScreenType::WIN));
    // Once the race is complete, a health of 0 no longer counts as a death, so a win cannot turn
    // into a wreck.
    Player().SetHealth(0);
    EXPECT_FALSE(Player().IsDeath());
}

// Health is held within 0 to 100: 180 becomes 100, a hit of 70 leaves 30, and a hit of 45 ends at
// 0 and not at -15.
TEST_F(HighwayRace, ADestroyedPlayerFallsOnceAndTheRaceOpensTheFailScreen) {
    Open();
    std::vector<UIScreenType> screens;
    Controller().Listen(UIEventManager::OnChangeScreen, [&](UIScreenType screen) { screens.push_back(screen); });
    Race();
    Player().SetHealth(180);
    EXPECT_EQ(Player().Health(), 100);
    Player().TakeDamage(70);
    EXPECT_FLOAT_EQ(Player().Health(), 30);
    EXPECT_FALSE(Player().IsDeath());
    Player().TakeDamage(45);
    EXPECT_EQ(Player().Health(), 0);
    EXPECT_TRUE(Player().IsDeath());

    const auto explosion = Player().interactionController->explosionParticle;
    ASSERT_TRUE(explosion);
    EXPECT_FALSE(explosion->gameObject->IsActiveSelf());
    const float z = Position().z;
    // The death is flagged within the damage call, but the explosion shows only with the next
    // frame.
    Step();
    EXPECT_TRUE(explosion->gameObject->IsActiveSelf());
    EXPECT_TRUE(explosion->IsPlaying());
    // The fail screen comes between 1 and about 1.6 seconds after the wreck. Until then the car
    // drops through the road, as this scene has no ground, and is thrown back.
    StepSeconds(1);
    EXPECT_TRUE(screens.empty());
    EXPECT_LT(Position().y, -0.5f);
    EXPECT_LT(Position().z, z);
    StepSeconds(0.6);
    EXPECT_THAT(screens, ElementsAre(UIScreenType::FAIL));
    // The longer wait shows that the wreck does not open the screen a second time.
    StepSeconds(3);
    EXPECT_THAT(screens, ElementsAre(UIScreenType::FAIL));
}

// The ground box is 2 high around y -1.05, so its top lies at -0.05. A wreck that fell through it
// would be well below -0.3 after 1.4 seconds.
TEST_F(HighwayRace, AWreckLandsOnTheGroundUnderTheRoadAndTumblesBack) {
    Open(R"(
- name: Ground
  components: {BoxCollider: {size: [60, 2, 3000], center: [0, -1.05, 0]}}
)");
    Race();
    const float z = Position().z;
    Player().TakeDamage(100);
    StepSeconds(1.4);
    // Its hull only sensed other cars while it drove; as a wreck it lies on the ground, thrown back.
    EXPECT_GT(Position().y, -0.3f);
    EXPECT_LT(Position().z, z - 1);
}

// The steering range runs from x 0 to 4.8, and a drag of 0.3 of the screen's width crosses all of
// it. On a screen 1000 wide that is 300 pixels.
TEST_F(HighwayRace, ADragOfTheSensitivityCrossesHalfTheRoadAndAPressTooHighStartsNone) {
    Screen::SetSize({1000, 2400});
    Open();
    Race();
    const float sensitivity = 1000 * 0.3f;
    Input::Press({500, 600});
    Step();
    // 150 of the 300 pixels is half the range: 0.5 x 4.8 = 2.4.
    Input::MoveTo({500 + sensitivity / 2, 600});
    StepSeconds(0.1);
    // The car turns into the move while it crosses, and straightens when it is there.
    const float yaw = Player().transform->LocalEulerAngles().y;
    EXPECT_GT(yaw, 1);
    EXPECT_LT(yaw, 20);
    StepSeconds(1.2);
    EXPECT_NEAR(Position().x, 2.4f, 0.02f);
    // A drag of three times the sensitivity asks for far more than the road has, and the car stops
    // at its edge, 4.8.
    Input::MoveTo({500 + sensitivity * 3, 600});
    StepSeconds(1.2);
    EXPECT_NEAR(Position().x, 4.8f, 0.02f);
    EXPECT_NEAR(DeltaAngle(Player().transform->LocalEulerAngles().y, 0), 0, 0.5f);
    Input::Release();
    Step();

    // This press is at 2000 of 2400, too high to steer, so even a long drag to the left leaves the
    // car at 4.8.
    Input::Press({500, 2000});
    Step();
    Input::MoveTo({0, 2000});
    StepSeconds(0.5);
    EXPECT_NEAR(Position().x, 4.8f, 0.02f);
    Input::Release();
    Step();

    // A press anew steers from where the car now is.
    Input::Press({200, 300});
    Step();
    // The drag of -300 pixels is measured from x 4.8, where the car is at the press, and so takes
    // it exactly to 0.
    Input::MoveTo({200 - sensitivity, 300});
    StepSeconds(1.2);
    EXPECT_NEAR(Position().x, 0, 0.02f);
}

// StartGame sets the car driving, yet the drag must not move it sideways while its inputs are off;
// z still grows.
TEST_F(HighwayRace, InputsOffHoldTheLineAndIgnoreTaps) {
    Open();
    StepSeconds(3);
    RaceEventManager::StartGame();
    Input::Press({100, 300});
    Step();
    Input::MoveTo({500, 300});
    StepSeconds(0.4);
    EXPECT_NEAR(Position().x, 0, 1e-4f);
    Input::Release();
    StepSeconds(0.4);
    EXPECT_NEAR(Position().x, 0, 1e-4f);
    EXPECT_GT(Position().z, 1);
}

// A double tap is remembered while the gauge is too low and fires by itself once there is enough:
// 0.089 is too little, and 0.09 will do.
TEST_F(HighwayRace, ADoubleTapOnAThinGaugeWaitsUntilItCanFire) {
    Open();
    Race();
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press({270, 300});
        Step();
        Input::Release();
        Step(5);
    }
    Gauge().AddNos(0.089f);
    Step(2);
    EXPECT_FALSE(Vehicle().GetNos());
    Gauge().AddNos(0.001f);
    Step(2);
    EXPECT_TRUE(Vehicle().GetNos());
    EXPECT_TRUE(Player().nosActive);
    EXPECT_TRUE(Gauge().IsRunning());
    // A full gauge burns for 4 seconds, so 0.09 lasts about 0.36 and is used up within this wait.
    StepSeconds(0.4);
    EXPECT_FALSE(Vehicle().GetNos());
    EXPECT_FALSE(Player().nosActive);
    EXPECT_EQ(Gauge().NosValue(), 0);
}

// Filling stops at 1, so 0.8 + 0.5 is not carried over. A full gauge lasts 4 seconds, which makes
// a second of burning cost 0.25.
TEST_F(HighwayRace, TheGaugeFillsToFullAndAFillWhileBurningDrainsOnFromTheNewValue) {
    Open();
    Race();
    Gauge().AddNos(0.8f);
    Gauge().AddNos(0.5f);
    EXPECT_EQ(Gauge().NosValue(), 1);

    Gauge().SetNosValue(0.5f);
    Gauge().UseNosIfAvailable();
    StepSeconds(1);
    EXPECT_NEAR(Gauge().NosValue(), 0.25f, 0.01f);
    // An overtake's nitro and a pickup's both add while it burns.
    RaceEventManager::Overtake(OvertakeSide::LEFT);
    Gauge().AddNos(0.45f);
    EXPECT_NEAR(Gauge().NosValue(), 0.75f, 0.01f);
    // 0.25 + 0.05 from the overtake + 0.45 gives 0.75, enough for 3 more seconds: still burning at
    // 2.9, empty at 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(Gauge().IsRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(Gauge().IsRunning());
    EXPECT_EQ(Gauge().NosValue(), 0);
}

// The top speed goes from 150 to 190 while nitro burns, so a speed between 175 and 190 can only
// come from the boost.
TEST_F(HighwayRace, NitroRaisesTheTopSpeedByFortyAndTheFinishReleasesIt) {
    Open();
    Race();
    StepSeconds(8);
    // Each frame adds 60 x 0.02 x 0.9 of what is left to the top, from the start 8.7 seconds ago.
    EXPECT_NEAR(Player().GetCurrentSpeed(), 150 * (1 - std::pow(1 - 1.08 / 150, 522)), 0.3);
    Gauge().AddNos(1);
    Gauge().UseNosIfAvailable();
    StepSeconds(1.5);
    EXPECT_GT(Player().GetCurrentSpeed(), 175);
    EXPECT_LT(Player().GetCurrentSpeed(), 190);
    // Refilling this close to the finish leaves plenty in the gauge at the line. More than half
    // remaining shows that the finish ended the burn and not an empty gauge.
    StepUntil([] { return Position().z > 1400; }, 10);
    Gauge().AddNos(1);
    Gauge().UseNosIfAvailable();
    StepUntil([] { return Controller().complete; }, 10);
    EXPECT_GT(Gauge().NosValue(), 0.5f);
    EXPECT_FALSE(Gauge().IsRunning());
    EXPECT_FALSE(Player().nosActive);
}

// With the tutorial off the car drives at x 2 and not at 0, which leaves it road on the left to be
// pushed into.
TEST_F(HighwayRace, AContactPushesTheCarAwayAndSlowsItOnceUntilItHasRecovered) {
    engine::Prefs::SetInt(swipeTutorialKey, 1);
    Open();
    Race();
    StepSeconds(1);
    const Vec3 start = Position();
    const float speed = Player().GetCurrentSpeed();
    const auto other = GameObject::Create("Other");
    // Just ahead on the right: a slow-down of 10, and a push to the left.
    other->transform->SetPosition(start + Vec3(0.5f, 0, 1));
    // The second contact comes while the first is still at work and must change nothing: the speed
    // falls by 10, not by 20.
    Vehicle().Crash(other->transform);
    Vehicle().Crash(other->transform);
    EXPECT_TRUE(Vehicle().IsHoldingInputs());
    StepSeconds(0.33);
    EXPECT_NEAR(Player().GetCurrentSpeed(), speed - 10, 0.5f);
    EXPECT_FALSE(Vehicle().IsHoldingInputs());
    EXPECT_LT(Position().x, start.x - 0.3f);
    // The recovery gives back half of the loss, from 10 below the old speed to 5 below; after that
    // the car accelerates as usual.
    StepSeconds(0.34);
    EXPECT_FALSE(Vehicle().IsHoldingAcceleration());
    EXPECT_NEAR(Player().GetCurrentSpeed(), speed - 5, 0.5f);

    // It holds its new line until it is steered.
    const float x = Position().x;
    StepSeconds(0.5);
    EXPECT_NEAR(Position().x, x, 0.01f);
    EXPECT_GT(Player().GetCurrentSpeed(), speed - 5);
}

}  // namespace
}  // namespace tarnline::highway

namespace tarnline::highway {
namespace {

class HighwayContent : public engine::EngineTest {
protected:
    HighwayContent() : EngineTest(engine::Files::BesideProgram()) {}
};

// Good loads without an error, and each bad file takes it as its base and changes one line, so
// that line alone is to blame for the refusal. The message must also name the reason.
TEST_F(HighwayContent, TuningThatWouldStallOrNeverEndTheRaceIsRefusedAtLoad) {
    const std::string good = R"(
type: RaceProperties
speedConstant: 4
Acc: 40
comboTime: 2
nosTime: 4
Speed: 180
addSpeed: 40
playerCurve: [[0, -1], [1, 1]]
)";
    Mount("content/resources/Tuning/Good.yaml", good);
    EXPECT_NO_THROW(Resources::Load<RaceProperties>("Tuning/Good"));

    int bad = 0;
    for (const auto& [change, reason] : {std::pair{"speedConstant: 0", "speedConstant"},
                                         {"Acc: 0", "Acc must"},
                                         {"comboTime: 0", "comboTime"},
                                         {"nosTime: -1", "nosTime"},
                                         {"addSpeed: 80", "never overtakes"},
                                         {"raceLength: 0", "raceLength"},
                                         {"easyAICurve: [[0, 0], [1, 1.5]]", "within -1 to 1"}}) {
        // Numbered names keep each bad file apart from the ones mounted before it.
        const std::string name = fmt::format("Tuning/Bad{}", ++bad);
        Mount("content/resources/" + name + ".yaml",
              fmt::format("type: RaceProperties\nbase: Tuning/Good\n{}\n", change));
        EXPECT_THAT([&] { Resources::Load<RaceProperties>(name); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(reason)))
            << change;
    }
}

}  // namespace
}  // namespace tarnline::highway

namespace tarnline::highway {
namespace {

// Times count from StartGame and not from the opening of the scene, which is 3 seconds older. The
// rivals share a single time, so the whole race publishes two at most.
TEST_F(HighwayRace, TheEndScreensHearThePlayersTimeFromTheStartAndTheFirstRivalsToFinishOnce) {
    Open();
    int starts = 0;
    std::vector<std::pair<float, bool>> times;
    Controller().Listen(tarnline::HighwayRace::OnRaceStart, [&] { ++starts; });
    Controller().Listen(EventManager::OnRaceTimePublished,
                        [&](float seconds, bool player) { times.emplace_back(seconds, player); });
    StepSeconds(3);
    RaceEventManager::StartGame();
    const double go = Time::Now();
    EXPECT_EQ(starts, 1);

    // Half a second in, two rivals stand past the line, and one behind it: the first seen over it is timed, once.
    StepSeconds(0.5);
    // The finish is at 1500, so 1600 and 1700 are past it and 10 is not. Putting the cars into
    // allCars is what makes the race see them.
    for (const float z : {1600.0f, 1700.0f, 10.0f}) {
        const auto body = Instantiate(Resources::LoadPrefab("highway/car"), Vec3(6, 0, z), Quat(1, 0, 0, 0));
        const auto rival = body->GetComponent<Car>();
        rival->InitializeCar(Instantiate(Resources::LoadPrefab("test/model"), Vec3(6, 0, z), Quat(1, 0, 0, 0)));
        rival->InitializeCarType(CarType::AI);
        Controller().allCars.push_back(rival);
    }
    StepSeconds(0.5);
    // An assertion and not an expectation, because the next lines index into the list.
    ASSERT_EQ(times.size(), 1);
    EXPECT_FALSE(times[0].second);
    EXPECT_NEAR(times[0].first, 0.5, 0.05);

    StepUntil([] { return Controller().complete; }, 20);
    // Taken before the extra second of waiting, so that it holds the moment of the finish.
    const double finished = Time::Now() - go;
    StepSeconds(1);
    ASSERT_EQ(times.size(), 2);
    EXPECT_TRUE(times[1].second);
    EXPECT_NEAR(times[1].first, finished, 0.05);
    EXPECT_GT(times[1].first, 5);
}

TEST_F(HighwayRace, TheRaceScreensNitroBarShowsTheGauge) {
    Open("- {name: Hud, prefab: highway/hud}\n");
    Race();
    const auto fill = Named("Nitro")->transform->Find("Bar/Fill")->GetComponent<Image>();
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    Gauge().AddNos(0.2f);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
}

}  // namespace
}  // namespace tarnline::highway
