/*
 * Runs the highway race inside the whole game, mixing scripted steps through Play with direct
 * calls on the live screens and the race controller. Both tests boot with a fixed seed and open
 * the highway first, because the instances they reach into belong to the running game.
 */
#include <fmt/format.h>

#include "engine/ui/Interface.h"
#include "game/core/events/UIEventManager.h"
#include "game/highway/car/Car.h"
#include "game/highway/flow/RaceController.h"
#include "game/screens/results/WinScreen.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using engine::Interface;

/// The highway race opened within the running game.
class HighwayInTheGame : public GameTest {};

// The breakdown must keep clear of both neighbours, and touching edges fail too. Screen rectangles
// are compared because the blocks have different parents.
TEST_F(HighwayInTheGame, TheWinScreensMoneyBreakdownFitsBetweenItsCardAndItsClaimsOnEveryShape) {
    for (const char* size : {"540x1170", "540x960", "768x1024"}) {
        SCOPED_TRACE(size);
        // Quitting first lets each size boot afresh.
        Play(fmt::format("quit\nsize {}\nseed WYHmnkfdyiRshVic 1\ninclude steps/boot.steps\nopen highway\nwait 1",
                         size));
        UIEventManager::instance->ChangeScreen(UIScreenType::WIN);
        Play("wait 0.5\nexpect visible Overview");
        const auto rect = [](Handle<Transform> block) { return Interface::ScreenRect(*block.As<RectTransform>()); };
        const Rect overview = rect(GameObject::Find("Overview")->transform);
        const Rect card = rect(WinScreen::Instance->transform->Find("Top/Card"));
        const Rect dial = rect(WinScreen::Instance->transform->Find("Claims/Dial"));
        EXPECT_LT(overview.max.y, card.min.y);
        EXPECT_GT(overview.min.y, dial.max.y);
    }
}

// Health is set to 0 only once the car is moving. After Retry, earning money by drifting shows
// that the car can be driven again.
TEST_F(HighwayInTheGame, AWreckShowsNoTimeAndTheFailScreenLeadsBackToTheGarageAndItsCar) {
    Play("seed WYHmnkfdyiRshVic 1\ninclude steps/boot.steps\nopen highway\nwait until highway-speed > 60 within 10");
    highway::RaceController::instance->playerCar->SetHealth(0);
    Play(
        "wait until screen is FAIL within 5\nwait 1\nexpect gone FailScreen/PlayerTime\nexpect gone "
        "FailScreen/RivalTime");
    Play("tap Retry\nwait until scene is DRIFT within 10\nwait until screen is GAME within 5");
    Play("remember money as back\ndrift-until money-since back > 0");
}

}  // namespace
}  // namespace tarnline
