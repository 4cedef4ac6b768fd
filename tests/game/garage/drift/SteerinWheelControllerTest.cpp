/*
 * Turns the on-screen steering wheel with a simulated finger and checks its angle, the phases it
 * publishes and the picture it shows. The phases are 0 for a grab, 1 for a move and 2 for letting
 * go. Most tests run in a booted garage, where the picture depends on the league's id and on the
 * formula car. The last one builds a scene without a league manager, to show that the wheel copes
 * without one.
 */
#include "engine/assets/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "game/garage/drift/SteerinWheelController.h"
#include "support/EngineTest.h"
#include "support/GarageTest.h"

namespace tarnline {
namespace {

class SteeringWheelTest : public GarageTest {
protected:
    void SetUp() override {
        Boot();
        wheel = SteerinWheelController::Instance;
        // The wheel is hidden after boot, so it is switched on and given a frame before the
        // recording of phases starts.
        ASSERT_FALSE(wheel->gameObject->IsActiveSelf());
        wheel->gameObject->SetActive(true);
        driver.Step();
        On(EventManager::OnSteerMovement, [this](int phase) { phases.push_back(phase); });
    }

    /// Clockwise from the top.
    Vec2 OnRim(float degrees, float pixels = 50) const {
        const Vec2 centre = Interface::ScreenRect(*wheel->GetComponent<RectTransform>()).Center();
        // Sine goes to x and cosine to y, so 0 degrees is straight up and 90 degrees is 50 pixels
        // to the right of the centre.
        return centre + pixels * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    }

    Handle<SteerinWheelController> wheel;
    std::vector<int> phases;
};

TEST_F(SteeringWheelTest, FollowsTheFingerUpToItsStopAndSpringsBack) {
    driver.Press(OnRim(0));
    driver.MoveTo(OnRim(-60));
    EXPECT_NEAR(wheel->Angle(), -60, 0.1);
    // At 15 pixels from the centre a tiny movement would mean a large angle, so the wheel ignores
    // the finger there and stays at -60.
    driver.MoveTo(OnRim(-10, 15));
    EXPECT_NEAR(wheel->Angle(), -60, 0.1);
    // The finger goes more than once round in steps of 10 degrees. The wheel adds up the steps,
    // which is how it can pass 180 before it stops at 200.
    for (float degrees = 0; degrees < 400; degrees += 10) driver.MoveTo(OnRim(degrees));
    EXPECT_EQ(wheel->Angle(), 200);

    driver.Release();
    driver.Wait(0.5);
    EXPECT_NEAR(wheel->Angle(), 100, 7);
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(phases.back(), 2);
}

TEST_F(SteeringWheelTest, LetsGoWhenToldAndIsGrabbedAgainAfterHalfASecond) {
    driver.Press(OnRim(0));
    EventManager::SteerMoved(2);
    driver.MoveTo(OnRim(10));
    driver.Wait(0.5);
    driver.MoveTo(OnRim(20));
    // The test itself sends the 2. The finger stays down throughout, yet a second 0 follows,
    // because the wheel is grabbed anew after the pause.
    EXPECT_THAT(phases, testing::ElementsAre(0, 2, 1, 0, 1));
}

TEST_F(SteeringWheelTest, KeepsItsPictureForTheFormulaCarAndForAnEventLeague) {
    const auto image = wheel->GetComponent<Image>();
    const auto leaguePicture = image->sprite;
    EventManager::F1Activated(true);
    EventManager::LoadLeague();
    const auto formulaPicture = image->sprite;
    EXPECT_NE(formulaPicture, leaguePicture);

    // The league's settings are shared with every later test, so its id goes back as it was.
    int& leagueId = LeagueManager::instance->currentLeague->LeagueID;
    // The destructor puts the id back on every way out of the test, including an exception. The
    // member id is a reference to the live setting, while was holds a copy of its first value.
    struct Restore {
        int& id;
        const int was;
        ~Restore() { id = was; }
    } restore{leagueId, leagueId};
    // With an event league's id, the end of the formula car brings no league picture, so the
    // formula one stays until an ordinary id is loaded.
    leagueId = firstEventLeagueId;
    EventManager::F1Activated(false);
    EXPECT_EQ(image->sprite, formulaPicture);
    leagueId = 0;
    EventManager::LoadLeague();
    EXPECT_EQ(image->sprite, leaguePicture);
    leagueId = 9;
    EventManager::LoadLeague();
    EXPECT_NE(image->sprite, leaguePicture);
}

class LoneSteeringWheelTest : public engine::EngineTest {
protected:
    LoneSteeringWheelTest() : EngineTest(engine::Files::BesideProgram()) {}
};

TEST_F(LoneSteeringWheelTest, WithoutALeagueTheWheelKeepsThePictureItHas) {
    OpenScene(R"(
- {name: Hub, components: {EventManager: {}}}
- {name: Interface, rect: {}, components: {Canvas: {}, CanvasScaler: {}}, children: [{name: Wheel, prefab: screens/steering-wheel}]})");
    // The scene holds just the event hub and the canvas. The assertion guards the point of the
    // test, since a league manager left from elsewhere would supply a picture.
    ASSERT_FALSE(LeagueManager::instance);
    const auto wheel = Named("Wheel");
    wheel->SetActive(true);
    Step();
    const auto image = wheel->GetComponent<Image>();
    const auto street = image->sprite;

    EXPECT_NO_THROW(EventManager::F1Activated(true));
    const auto formula = image->sprite;
    EXPECT_NE(formula, street);
    // There is no league to take a picture from, so both this event and the next must leave the
    // formula picture in place without throwing.
    EXPECT_NO_THROW(EventManager::F1Activated(false));
    EXPECT_NO_THROW(EventManager::LoadLeague());
    EXPECT_EQ(image->sprite, formula);
}

}  // namespace
}  // namespace tarnline
