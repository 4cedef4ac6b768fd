/*
 * Checks the panels after a race: the times they show, the prize they pay and when they leave for
 * the garage. Most tests open a panel through the UI hub with no race behind it, tap its buttons
 * and read the money at the moment of leaving, so that a payout which comes late or twice shows up
 * in the sum. Race times reach the win card through static events, and a race's start resets what
 * the last one left there.
 */
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/flights/MoneyAnimator.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/highway/HighwayResult.h"
#include "game/screens/results/WinPanelMultiplierText.h"
#include "game/screens/results/WinScreen.h"
#include "game/services/ads/BrisqAdController.h"
#include "game/services/config/GeneralSettings.h"
#include "game/services/outside/local/Outages.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using ::testing::AnyOf;

/// The panels open here with no race behind them, so a win is worth 100, and so is a loss.
class EndPanels : public GameTest {
protected:
    void SetUp() override { Play("include steps/racer.steps\ninclude steps/boot.steps"); }

    static void Open(UIScreenType screen) { UIEventManager::instance->ChangeScreen(screen); }

    void OpenWin() {
        UIEventManager::instance->ClickRaceButton();
        Open(UIScreenType::WIN);
        Play("wait until ready WinClaim\nwait 1");
    }

    static std::string WinText(const std::string& path) {
        return WinScreen::Instance->transform->Find("Top/Card/" + path)->GetComponent<Text>()->GetText();
    }

    /// The money at the moment when a panel asks for the garage.
    double MoneyOnLeaving() {
        std::optional<double> money;
        // With the other listeners gone the request doesn't change the scene, and the money is
        // read just as it is made. Call this right after the tap, since a request made earlier
        // would be missed and the wait would not end.
        EventManager::OnChangeScene.RemoveAll();
        EventManager::OnChangeScene.Add(&*WinScreen::Instance, [&] { money = CoinManager::instance->GetCoin(); });
        WaitFor([&] { return money.has_value(); });
        return *money;
    }
};

TEST_F(EndPanels, TheTimesOfOneRaceAreNeverComparedWithAnother) {
    EventManager::PublishRaceTime(12, true);
    EventManager::PublishRaceTime(12.3f, false);
    EXPECT_EQ(WinText("PlayerTime/Seconds"), "12.000 s");
    // The rival's 12.3 is shown with one of two endings, so both are allowed, but the gap has to
    // fit the time beside it: 12.000 less 12.313 is -0.313.
    EXPECT_THAT(WinText("RivalTime/Seconds") + WinText("Gap"), AnyOf("12.313 s-0.313", "12.327 s-0.327"));

    EventManager::DragRaceSetup();
    EventManager::PublishRaceTime(13, true);
    EXPECT_EQ(WinText("PlayerTime/Seconds"), "13.000 s");
    // The rival's time of the race before must be gone by now; kept, it would give the new 13
    // seconds a gap.
    EXPECT_EQ(WinText("Gap"), "");
}

TEST_F(EndPanels, TheLabelUnderTheArrowIsLitFromTheStart) {
    Open(UIScreenType::WIN);
    Play("wait 0.2");
    // The first label is the one under the arrow at the start, so it has to be the larger one only
    // 0.2 seconds in.
    const auto labels = WinScreen::Instance->GetComponentsInChildren<WinPanelMultiplierText>();
    EXPECT_GT(labels[0]->transform->LocalScale().x, labels[1]->transform->LocalScale().x);
}

TEST_F(EndPanels, ACountThatTheSwitchToTheRaceCutShortIsMadeGood) {
    EventManager::AddCoin(77, false);
    Play("include steps/to-the-track.steps\ndrive green\nwait 1\nexpect text WinScreen/Money is 77");
}

TEST_F(EndPanels, AnEarlyRetryWaitsForItsOwnPayout) {
    // As any earlier flight leaves it.
    MoneyAnimator::instance->moveStatus = true;
    Open(UIScreenType::FAIL);
    Play("tap Retry");
    EXPECT_EQ(MoneyOnLeaving(), 100);
}

TEST_F(EndPanels, APrizeThatTheGameDidNotLiveToPayIsPaidOnceAtTheNextStart) {
    OpenWin();
    Play("restart\ninclude steps/boot.steps\nwait 1\nexpect money is 100");
    // The second restart shows that the prize was struck off when it was paid; otherwise the money
    // would be 200.
    Play("restart\ninclude steps/boot.steps\nwait 1\nexpect money is 100");
}

TEST_F(EndPanels, ATicketPaysOnceHoweverOftenTheButtonIsPressed) {
    EventManager::AddTicket(3);
    OpenWin();
    // The second tap comes once the button is ready again, when it could pay anew. One ticket of
    // three may go, and 100 times 4 has to give 400 however many taps there are.
    Play(R"(
        wait until text Factor is x4
        tap WinClaim
        expect disabled WinNoThanks
        wait until ready WinClaim
        tap WinClaim
        wait 0.1
        expect tickets is 2
        expect time-scale is 1
    )");
    EXPECT_EQ(MoneyOnLeaving(), 400);
}

/// By the group of the advert test.
class EndPanelsWithoutAdverts : public EndPanels, public ::testing::WithParamInterface<std::string> {
    // The configuration has to be written before the base class boots the game, which then starts
    // in the group under test.
    void SetUp() override {
        Play("write remote-config.json '{\"RewardedAsInterstitial\": \"" + GetParam() + "\"}'");
        EndPanels::SetUp();
    }
};

TEST_P(EndPanelsWithoutAdverts, TheButtonsComeBackAndThePlainRewardIsStillPaid) {
    // Makes sure that the group has taken effect, since otherwise both runs could test the same
    // one.
    ASSERT_EQ(GeneralSettings::Instance()->RewardedAsInterstitialCGroup(), GetParam().ends_with("_C"));
    // Group C's first three claims need no rewarded advert.
    BrisqAdController::Instance->RWasIntCount = 3;
    Service<Outages>().Begin(Outage::AdvertLoad);
    OpenWin();
    // The claim can't get its advert, so it must give the button back and pay nothing; the other
    // button then pays the plain 100.
    Play("tap WinClaim\nexpect ready WinClaim\ntap WinNoThanks");
    EXPECT_EQ(MoneyOnLeaving(), 100);
}

INSTANTIATE_TEST_SUITE_P(Groups, EndPanelsWithoutAdverts,
                         ::testing::Values("RewardedAsIntersitital_Def", "RewardedAsInterstitial_C"));

}  // namespace
}  // namespace tarnline

namespace tarnline {
namespace {

TEST_F(EndPanels, AHighwayRaceShowsEachTimeOnceItHasComeAndThePlayersAloneInTheMiddle) {
    const auto block = [](const std::string& name) { return WinScreen::Instance->transform->Find("Top/Card/" + name); };
    const auto shown = [&](const std::string& name) { return block(name)->gameObject->IsActiveSelf(); };
    const Vec2 home = block("PlayerTime").As<RectTransform>()->AnchoredPosition();
    // If the home were already in the middle, the move there and back could not be told apart from
    // standing still.
    ASSERT_NE(home.x, 0);

    const auto reward = [&] { return block("Reward").As<RectTransform>()->AnchoredPosition(); };
    const Vec2 rewardHome = reward();

    // A car wrecked before the line has no time, and its reward takes the middle of the card.
    HighwayRace::OnRaceStart();
    for (const auto* name : {"PlayerTime", "RivalTime", "Gap", "Stopwatch"}) EXPECT_FALSE(shown(name)) << name;
    // Only the height changes: the reward keeps its x and goes to 0 in y, until the first time to
    // come in sends it home.
    EXPECT_EQ(reward(), Vec2(rewardHome.x, 0));
    // A race without rivals has no rival's time.
    EventManager::PublishRaceTime(41.5f, true);
    EXPECT_EQ(reward(), rewardHome);
    EXPECT_TRUE(shown("PlayerTime"));
    EXPECT_EQ(WinText("PlayerTime/Seconds"), "41.500 s");
    // Alone, the player's time moves to the middle across the card and keeps its height.
    EXPECT_EQ(block("PlayerTime").As<RectTransform>()->AnchoredPosition(), Vec2(0, home.y));
    EXPECT_FALSE(shown("RivalTime"));

    // A rival that crosses the line later joins it on the open screen.
    EventManager::PublishRaceTime(44, false);
    for (const auto* name : {"PlayerTime", "RivalTime", "Gap", "Stopwatch"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(block("PlayerTime").As<RectTransform>()->AnchoredPosition(), home);

    // The next drag race shows both places from its start.
    HighwayRace::OnRaceStart();
    // The highway start has just hidden all four, so the drag setup has to bring them back itself,
    // with the times still empty.
    EventManager::DragRaceSetup();
    for (const auto* name : {"PlayerTime", "RivalTime", "Gap", "Stopwatch"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(WinText("PlayerTime/Seconds"), "");
}

}  // namespace
}  // namespace tarnline
