#include <gtest/gtest.h>

#include "Steps.h"
#include "drive/Witness.h"
#include "game/core/boot/Scenes.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarSettings.h"
#include "game/race/opponent/RaceDifficultyController.h"
#include "game/services/outside/Mediation.h"
#include "support/EngineTest.h"

namespace tarnline::drive {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// What the witness makes of the game's announcements alone, raised by hand in an engine where no game listens.
class WitnessOfAnnouncements : public engine::EngineTest {
protected:
    WitnessOfAnnouncements() : EngineTest(engine::Files::BesideProgram()) { witness.Attach(); }

    /// A rewarded advert watched to its end whose reward is not seen as it closes.
    static void WatchAnAdvertThatPaysLater() {
        FullScreenAds& rewarded = Mediation::Get().Rewarded();
        rewarded.OnDisplayed();
        rewarded.OnReceivedReward();
        rewarded.OnHidden();
    }

    /// Inspects in every frame for that long, as the monkey does.
    void Watch(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * engine::Time::framesPerSecond); ++frame) {
            Step();
            witness.Inspect();
        }
    }

    Witness witness;
};

// A boost won in the moment before the race is called begins only when the garage is back. The coins of a drift there,
// or of the race, are no payment of it: only the boost's start is.
TEST_F(WitnessOfAnnouncements, AwaitsABoostCutOffByTheRaceUntilTheBoostItselfBegins) {
    struct Case {
        std::string name;
        std::function<void()> inTheGarage;
        bool paid;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"a drift's coins", [] { EventManager::OnAddCoin(40, true); }, false},
        {"gold", [] { EventManager::OnAddGold(1); }, false},
        {"another advert, then a drift's coins",
         [] {
             WatchAnAdvertThatPaysLater();
             EventManager::OnAddCoin(40, true);
         },
         false},
        {"another advert, whose own boost begins as it closes",
         [] {
             FullScreenAds& rewarded = Mediation::Get().Rewarded();
             rewarded.OnDisplayed();
             rewarded.OnReceivedReward();
             EventManager::OnRewardStarted(RewardedType::SPEED);
             rewarded.OnHidden();
         },
         false},
        {"the boost", [] { EventManager::OnRewardStarted(RewardedType::INCOME); }, true},
    };
    for (const Case& garage : cases) {
        SCOPED_TRACE(garage.name);
        WatchAnAdvertThatPaysLater();
        Watch(0.2);
        UIEventManager::OnClickRaceButton();
        // The race's own prize comes while the boost still waits for the garage.
        Watch(8);
        EventManager::OnAddCoin(500, true);
        EventManager::OnSceneLoaded(Scenes::DRIFT);
        Watch(1);
        garage.inTheGarage();
        Watch(7);
        const std::vector<Witness::Finding> faults = witness.TakeFaults();
        if (garage.paid) {
            EXPECT_THAT(faults, IsEmpty());
        } else {
            ASSERT_THAT(faults, SizeIs(1));
            EXPECT_THAT(faults[0].what, HasSubstr("of the garage's return"));
        }
    }
}

// Money credited as the race begins, in the frame of its call, is the advert's payment: nothing is owed after the race.
// Another grant in that frame is not.
TEST_F(WitnessOfAnnouncements, TakesCoinsInTheFrameOfTheRacesCallForTheAdvertsOwn) {
    for (const bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "coins" : "gold");
        WatchAnAdvertThatPaysLater();
        Watch(0.5);
        UIEventManager::OnClickRaceButton();
        coins ? EventManager::OnAddCoin(120, false) : EventManager::OnAddGold(1);
        Watch(8);
        EventManager::OnSceneLoaded(Scenes::DRIFT);
        Watch(8);
        EXPECT_THAT(witness.TakeFaults(), SizeIs(coins ? 0 : 1));
    }
}

// The race button's rating is worked out whenever what it rests on changes; one that stays wrong is reported once.
TEST(Witness, ReportsOnceARaceButtonThatRatesTheRaceAgainstAnotherCar) {
    Driver driver({});
    // Power enough for every race of the first league, so that a race further on is rated harder.
    Play(driver, "include steps/strong-racer.steps\nwait 2");
    Witness witness;
    witness.Attach();
    const auto inspectFor = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            driver.Wait(0.25);
            witness.Inspect();
        }
    };
    inspectFor(2);
    ASSERT_THAT(witness.TakeFaults(), IsEmpty());

    // The next race's car grows much stronger where nothing announces it, so the button keeps its rating.
    const RaceDifficulty shown = RaceDifficultyController::instance->GetRaceDifficulty();
    ASSERT_EQ(shown, RaceDifficulty::EASY);
    AICar& car = DragLevelManager::LeagueRaceFunnel()->cars.at(static_cast<size_t>(DragLevelManager::LevelID()));
    const int strength = car.difficultyLevel;
    car.difficultyLevel += 1000;

    inspectFor(0.5);
    EXPECT_THAT(witness.TakeFaults(), IsEmpty()) << "a rating is given a moment to be worked out";
    inspectFor(2);
    const std::vector<Witness::Finding> faults = witness.TakeFaults();
    ASSERT_THAT(faults, SizeIs(1));
    EXPECT_EQ(faults[0].kind, "rating");
    EXPECT_THAT(faults[0].what, HasSubstr(fmt::format("reads {} where", EnumName(shown))));
    inspectFor(2);
    EXPECT_THAT(witness.TakeFaults(), IsEmpty()) << "reported once a run";
    car.difficultyLevel = strength;
    driver.Quit();
}

}  // namespace
}  // namespace tarnline::drive
