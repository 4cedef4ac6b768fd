/*
 * Checks how rivals are chosen, rated, built and stopped. Rating a race is a plain comparison of
 * two levels. The rest runs inside a started game: some cases only ask the settings for numbers,
 * while others go to the track and inspect the opponent that was built there. Stored choices have
 * to be seeded before the garage opens, so that the game starts with them.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/race/RaceTest.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarConfigurator.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"

namespace tarnline {
namespace {

// The first number decides by its lead over the second. Behind is IMPOSSIBLE, level to four ahead
// is CHALLENGING, and five ahead is EASY: 11 - 7 = 4 but 12 - 7 = 5.
TEST(RaceDifficultyTest, ARaceIsEasyFromFiveLevelsAhead) {
    EXPECT_EQ(RateRace(6, 7), RaceDifficulty::IMPOSSIBLE);
    EXPECT_EQ(RateRace(7, 7), RaceDifficulty::CHALLENGING);
    EXPECT_EQ(RateRace(11, 7), RaceDifficulty::CHALLENGING);
    EXPECT_EQ(RateRace(12, 7), RaceDifficulty::EASY);
}

using OpponentTest = RaceTest;

TEST_F(OpponentTest, PastTheListEachIsFiveStrongerAndTheDistancesComeInTurn) {
    OpenGarage();
    AICarSettings funnel;
    funnel.cars = {{}, {.levelDistance = 720, .difficultyLevel = 20, .maxSpeed = 390, .engineTorque = 200}};
    funnel.levelDistances = {540, 1080};

    // Index 4 is three places past the last car listed, so 3 * 5 = 15 is added. Difficulty becomes
    // 35 and torque 215. Top speed would be 405 but stops at 400, and the difficulty of a very
    // distant race stops at 500.
    const AICar third = funnel.GetCar(4);
    EXPECT_EQ(third.difficultyLevel, 35);
    EXPECT_EQ(third.maxSpeed, 400);
    EXPECT_EQ(third.engineTorque, 215);
    EXPECT_EQ(funnel.GetRaceDifficulty(1000), 500);

    std::vector<float> distances;
    for (int level = 1; level <= 4; ++level) {
        // The listed car keeps its own 720. After that the two shared distances alternate, and the
        // fourth race starts them over.
        distances.push_back(funnel.GetLevelDistance(level));
        // Each win is recorded before the next distance is read, as it would be between real
        // races.
        funnel.RaceWin(level);
    }
    EXPECT_THAT(distances, testing::ElementsAre(720, 540, 1080, 540));
}

// A shift stops every routine of the car, and the one that brakes it must not be among them.
TEST_F(OpponentTest, PastTheLineItShiftsNoMoreAndBrakes) {
    OpenGarage();
    GoToTheTrack();
    // Waits until the car could shift up. Otherwise, staying in gear 1 past the line would show
    // nothing.
    DriveUntil([] { return Opponent().currentGear == 1 && Opponent().shiftUpAvailable; });
    Opponent().StartStopCarRoutine(6);
    WaitFor([] { return Opponent().raceComplete; }, 7);
    EXPECT_EQ(Opponent().currentGear, 1);
    WaitFor([] { return !Opponent()._isDragScene; }, 10);
    EXPECT_LT(Opponent().speed, 1);
}

TEST_F(OpponentTest, StoredChoicesThatNoLongerExistAreMadeAgain) {
    // Each stored index is past the end of its list and the stored car name matches none. The race
    // must still start, with values that exist.
    Play(R"(
        seed LeagueBRONZEKey 20
        seed 0levelDistanceID 99
        seed 0colorID 99
        seed 0CurrentAIID "Scrapped")");
    OpenGarage();
    GoToTheTrack();
    EXPECT_TRUE(AICarBuilder::Instance()->HasCar(AICarSettings::currentAIPath()));
    EXPECT_LT(AICarSettings::colorID(), std::ssize(AICarBuilder::Instance()->colors));
    EXPECT_EQ(DragLevelManager::LeagueRaceFunnel()->levelDistanceID(), 0);
}

TEST_F(OpponentTest, EveryLookHasItsWheelsWhereItsModelDoesAndAShadowOfItsOwnSize) {
    OpenGarage();
    GoToTheTrack();
    const auto configurator = Opponent().GetComponent<AICarConfigurator>();
    const auto footprint = [&](const char* node) {
        // Width and length on the ground, in the mesh's own space; the height is left out.
        const engine::Bounds bounds =
            configurator->transform->Find(node)->GetComponent<MeshRenderer>()->mesh->LocalBounds();
        return Vec2(bounds.Size().x, bounds.Size().z);
    };
    for (const CarProp& look : AICarBuilder::Instance()->cars) {
        std::string model = "cars/rivals/" + look.CarName;
        // The model files are looked up in lower case, while the look's name keeps its capitals.
        std::ranges::transform(model, model.begin(), [](char letter) { return std::tolower(letter); });
        // The same opponent is dressed again for each look, so a place left from the look before
        // would show up in the comparison below.
        configurator->Init(look.CarName);
        for (const auto& node : Resources::Load<engine::Model>(model)->nodes) {
            const Vec3 placed = configurator->transform->Find(node.name)->LocalPosition();
            EXPECT_LT(glm::distance(placed, node.position), 0.01) << look.CarName << " " << node.name;
        }
        // The shadow reaches past the body by its soft edge, and no more: a motorcycle's is not a car's.
        const Vec2 body = footprint("Chassis"), reach = footprint("Shadow") - body;
        // The difference covers both sides together. A shadow may be up to 0.3 smaller than the
        // body in total, but must stay less than 1.2 larger.
        EXPECT_THAT(reach.x, testing::AllOf(testing::Gt(-0.3f), testing::Lt(1.2f))) << look.CarName << " is " << body.x;
        EXPECT_THAT(reach.y, testing::AllOf(testing::Gt(-0.3f), testing::Lt(1.2f))) << look.CarName << " is " << body.y;
    }
}

}  // namespace
}  // namespace tarnline
