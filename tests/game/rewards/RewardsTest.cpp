/*
 * Plays the daily calendar, the shop, boosts, offline earnings, renewable items and the bug report
 * in the running game. A typical test seeds stored values, boots by step scripts, then taps
 * through the screens or calls a manager directly and compares wallet, stored values and labels.
 * Seeds meant for a start have to be written before it, and the tests that claim a day let five
 * days pass first. A quit followed by a second boot checks what outlasts the run.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/core/text/CalcUtils.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/offline/OfflineEarningController.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/daily/DailyRewardsEventManager.h"
#include "game/rewards/daily/DailyRewardsSampleView.h"
#include "game/rewards/daily/DailyRewardsSceneManager.h"
#include "game/rewards/daily/DailyRewardsSystem.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/rewards/shop/IAPProductController.h"
#include "game/rewards/shop/ShopProductManager.h"
#include "game/services/config/GeneralSettings.h"
#include "game/services/developer/BugReporting.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using RewardsTest = GameTest;
using testing::HasSubstr, testing::MatchesRegex, testing::Not;

TEST(CalendarTest, TheCountdownShowsItsTwoLargestUnits) {
    // Smaller units are dropped, not rounded: 3725 s is 1h 2m 5s and shows 1h 2m, and 86399 s
    // stays at 23h 59m. A second unit of zero is still written, as in 1h 0m, and a negative time
    // shows 0s.
    for (const auto& [seconds, text] :
         {std::pair{-5, "0s"}, {59, "59s"}, {61, "1m 1s"}, {3600, "1h 0m"}, {3725, "1h 2m"}, {86399, "23h 59m"}}) {
        EXPECT_EQ(CountdownText(seconds), text);
    }
}

TEST(CalendarTest, TheCountdownBeyondADayShowsItsWholeHours) {
    constexpr int day = 86400;
    // There is no unit above the hour: 3 days and 8 hours are 3 * 24 + 8 = 80 hours, and the odd
    // 30 s are dropped.
    for (const auto& [seconds, text] : {std::pair{3 * day + 8 * 3600 + 7 * 60 + 30, "80h 7m"},
                                        {day, "24h 0m"},
                                        {2 * day, "48h 0m"},
                                        {day + 5 * 60 + 3, "24h 5m"},
                                        {day + 59, "24h 0m"}}) {
        EXPECT_EQ(CountdownText(seconds), text) << seconds;
    }
}

// A time server that lied by days left the last claim ahead of now; an honest one tells how far ahead it is.
TEST_F(RewardsTest, ACalendarWhoseLastClaimLiesDaysAheadShowsTheWholeHoursLeft) {
    // The seeds come before the boot, so the calendar starts with a claim already stored. A wait
    // of more than three days must appear in full and not be cut to one day.
    Play(R"(seed DRFVKQVN 1
            seed DRLCTKQVN "2025-06-13 10:00:00"
            include steps/boot.steps
            tap CalendarButton
            wait until text Day1/Wait is "83h 59m" within 2)");
}

TEST_F(RewardsTest, OnlyTheDayThatIsOpenPaysAndOnlyOnce) {
    Play("include steps/boot.steps\npause 5d\nwait 1");
    const double before = CoinManager::instance->GetCoin();
    // Day 1 is the open one. 0 and 99 are no days of the calendar's turn, 2 comes too early, the
    // second 1 is already claimed, and the last 2 is not opened by the claim just made, although
    // five days have passed. So one claim is counted and 300 is paid once.
    for (const int day : {0, 2, 99, 1, 1, 2}) EventManager::instance->ClaimDailyReward(day);
    EXPECT_EQ(DailyRewardsEventManager::DaysClaimed(), 1);
    EXPECT_EQ(CoinManager::instance->GetCoin(), before + 300);
}

// Unlike the shop's cash gifts, the calendar's cash goes by the highest main league in every league: its cell says so
// in the main money, and the main money is what it pays.
TEST_F(RewardsTest, InAnEventLeagueTheDailyCashIsTheHighestMainLeaguesAndIsPaidInTheMainMoney) {
    constexpr int highestMainLeague = 2;
    const int eventLeague = firstEventLeagueId + 1;
    // The highest main league is seeded before the boot and the event league is entered after it,
    // so the two differ when the calendar works out its cash.
    Play(fmt::format("seed PlayerAvMaxLeague {}\ninclude steps/boot.steps\nenter-league {}\npause 5d\nwait 1",
                     highestMainLeague, eventLeague));
    ASSERT_TRUE(LeagueManager::IsEventLeague());
    const DailyRewardWQuantity& cash = DailyRewardsSystem::Instance()->dayRewards.at(0).dailyReward.at(0);
    ASSERT_EQ(cash.reward->rewardType, DailyRewardType::CASH);
    const IAPProductController& cashTables = *IAPProductController::Instance();
    const double mainCash = cashTables.GetCashByLeagueID(highestMainLeague) * cash.cashMultiplier;
    // If both leagues gave the same amount, the checks below would pass whichever of them was
    // used. The later check on the icons guards the same way.
    ASSERT_NE(mainCash, cashTables.GetCashByLeagueID(eventLeague) * cash.cashMultiplier);

    const Handle<Transform> cell = GameObject::Find("Day1")->transform->Find("Rewards/First");
    EXPECT_EQ(cell->Find("Amount")->GetComponent<Text>()->GetText(), CalcUtils::FormatNumber(mainCash));
    EXPECT_EQ(cell->Find("Icon")->GetComponent<Image>()->sprite, cash.reward->rewardSprite);
    ASSERT_NE(GeneralSettings::Instance()->currentMoneyIcon, cash.reward->rewardSprite) << "the league's own money";

    // Two purses are watched: the claim must add the cash to the main money and leave the event
    // league's money as it was.
    const double mainMoney = CoinManager::instance->GetLeagueMoney();
    const double eventMoney = CoinManager::instance->GetCoin();
    EventManager::instance->ClaimDailyReward(1);
    EXPECT_EQ(DailyRewardsEventManager::DaysClaimed(), 1);
    EXPECT_EQ(CoinManager::instance->GetLeagueMoney(), mainMoney + mainCash);
    EXPECT_EQ(CoinManager::instance->GetCoin(), eventMoney);
}

// A league reached in a race is loaded only when the garage opens again, and the calendar runs in between.
TEST_F(RewardsTest, ADaysCashLabelShowsWhatItsClaimWouldPayOnceAHigherLeagueIsReachedWithNoLeagueLoad) {
    Play("include steps/boot.steps\npause 5d\nwait 1");
    const DailyRewardWQuantity& cash = DailyRewardsSystem::Instance()->dayRewards.at(0).dailyReward.at(0);
    ASSERT_EQ(cash.reward->rewardType, DailyRewardType::CASH);
    // Looks the label up on each call, so it reads the text of that moment, before and after the
    // change.
    const auto label = [] {
        return GameObject::Find("Day1")->transform->Find("Rewards/First/Amount")->GetComponent<Text>()->GetText();
    };
    const int reached = LeagueManager::AvailableMaxLeagueID() + 2;
    const double pays = IAPProductController::Instance()->GetCashByLeagueID(reached) * cash.cashMultiplier;
    // Makes sure that the label does not show the new amount beforehand; otherwise the check after
    // the change would prove nothing.
    ASSERT_NE(label(), CalcUtils::FormatNumber(pays));

    // Raises only the highest league, without loading one, so the label has to notice the change
    // by itself. The claim must then pay the same figure that the label shows.
    LeagueManager::SetAvailableMaxLeagueID(reached);
    Play("wait 0.1");
    EXPECT_EQ(label(), CalcUtils::FormatNumber(pays));
    const double before = CoinManager::instance->GetCoin();
    EventManager::instance->ClaimDailyReward(1);
    EXPECT_EQ(CoinManager::instance->GetCoin(), before + pays);
}

// The money counter shows the league's own money, and wears its icon; the cash is the main money's in every league.
TEST_F(RewardsTest, TheCalendarsMoneyCounterWearsTheLeaguesOwnMoneyAndItsCashTheMainMoney) {
    Play("include steps/boot.steps\npause 5d\nwait 1");
    auto& settings = *GeneralSettings::Instance();
    const auto cashIcon = [] {
        return GameObject::Find("Day1")->transform->Find("Rewards/First/Icon")->GetComponent<Image>()->sprite;
    };
    const auto counterIcon = [] {
        return GameObject::Find("DailyScreen")
            ->transform->Find("Header/Counters/Money/Icon")
            ->GetComponent<Image>()
            ->sprite;
    };
    // Kept for comparison: the cash icon must remain this sprite through both changes of the money
    // icon.
    const auto stack = cashIcon();
    ASSERT_EQ(settings.currentMoneyIcon, settings.defaultMoneyIcon);
    EXPECT_NE(stack, settings.defaultMoneyIcon) << "the main money's cash is a stack of coins";

    const auto token = Resources::Load<Sprite>("ui/cash");
    // Changes the icon with no league being loaded, so the counter has to follow the setting
    // itself.
    settings.UpdateAllMoneyIcon(token);
    EXPECT_EQ(counterIcon(), token);
    EXPECT_EQ(cashIcon(), stack);

    settings.SetDefaultMoneyIcon();
    EXPECT_EQ(counterIcon(), settings.defaultMoneyIcon);
    EXPECT_EQ(cashIcon(), stack);
}

// The status reads the same through its views, the stored parts follow each claim, and the handlers that no button
// calls pay nothing.
TEST_F(RewardsTest, TheCalendarsViewsAndStoredPartsFollowAClaimThatOnlyTheDaysCellMakes) {
    Play("include steps/boot.steps\npause 5d\nwait 1");
    const auto rules = FindObjectOfType<DailyRewardsEventManager>();
    const auto driver = FindObjectOfType<DailyRewardsSceneManager>();
    // The day must be open here. With nothing to claim, handlers that pay nothing would pass
    // without showing anything.
    ASSERT_TRUE(rules->isClaimableNow());
    const double money = CoinManager::instance->GetCoin();
    driver->OnClaimButtonPressed();
    driver->OnOpenEventButtonPressed();
    Play("wait 0.1");
    EXPECT_EQ(CoinManager::instance->GetCoin(), money);
    EXPECT_EQ(rules->daysClaimed(), 0);

    EventManager::instance->ClaimDailyReward(1);
    // Read after the claim, so the views are compared with the status that follows it. With one
    // day claimed, the days remaining are the total less one.
    const auto& status = rules->Status();
    EXPECT_EQ(rules->daysClaimed(), 1);
    EXPECT_EQ(rules->daysRemaining(), rules->totalCalendarDays() - 1);
    EXPECT_TRUE(rules->isStarted());
    EXPECT_FALSE(rules->firstVisit());
    EXPECT_GT(rules->secondsTillClaimable(), 0);
    EXPECT_EQ(rules->secondsTillNextDay(), status.secondsTillNextDay);
    EXPECT_EQ(rules->secondsPerDay(), DailyRewardsSystem::Instance()->secondsPerDay);

    const DateTime claimed = DailyRewardsEventManager::LastClaimedTime();
    using Self = DailyRewardsEventManager;
    // The time of the last claim is stored as six separate numbers. Comparing them as arrays
    // against the parts of LastClaimedTime shows all six in one failure.
    EXPECT_EQ((std::array{Self::Year.Get(), Self::Month.Get(), Self::Day.Get(), Self::Hour.Get(), Self::Minute.Get(),
                          Self::Second.Get()}),
              (std::array{claimed.Year(), claimed.Month(), claimed.Day(), claimed.Hour(), claimed.Minute(),
                          claimed.Second()}));
    DailyRewardsEventManager::SetFirstVisit(false);
    EXPECT_FALSE(DailyRewardsEventManager::FirstVisit());
}

TEST_F(RewardsTest, TheOffersKnowTheGuideIsPastTheFirstVisitOnlyAfterItsSixthStep) {
    // Step 6 is the edge: it still counts as not passed, and 7 is the first that does. The stored
    // index is read at each call, so no boot is needed between the cases.
    for (const auto& [step, passed] : {std::pair{0, false}, {6, false}, {7, true}}) {
        Prefs::SetInt("JTutorialStepIndex", step);
        EXPECT_EQ(OfferControllerAB::jessicaTutorialPassed(), passed) << step;
    }
}

TEST_F(RewardsTest, ABoostGrantedTwiceCountsDownOnceAndOutlastsARestart) {
    Play("include steps/boot.steps");
    // PROFITX2 is granted twice on purpose: the second grant must neither add another 2 to the
    // profit nor make the time run down twice as fast.
    ShopProductManager::instance->OnPurchaseComplete(
        {{ShopRewardType::PROFITX2}, {ShopRewardType::PROFITX2}, {ShopRewardType::PROFITX5}});
    // After 10.5 s the stored 590 fits 600 s counted down once; counted down for both grants it
    // would be near 580. The fivefold boost is then cut to 8 s, so that it runs out within the 10
    // s waited after the restart.
    Play("wait 10.5\nexpect stored DoubleIncomeTK is 590\nseed FivefoldIncomeTK 8\nquit\ninclude steps/boot.steps");
    // Multipliers of different boosts add up, 2 + 5 = 7. Once the fivefold one has ended, 2
    // remains.
    EXPECT_EQ(ShopProductManager::instance->GetProfit(), 7);
    Play("wait 10");
    EXPECT_EQ(ShopProductManager::instance->GetProfit(), 2);
}

TEST_F(RewardsTest, WithNoTimeNothingIsTakenAndALaterAnswerBringsTheCalendarToLife) {
    Play("seed FreeGoldcccKey 1\nskip-guide\nstart");
    auto& network = static_cast<engine::SimulatedNetwork&>(Service<Network>());
    // Every datagram now gets an empty reply, so the game has a network but no time. The usual
    // handler is kept, to be put back later in the same run.
    const auto timeServer = std::exchange(network.answerDatagram, [](auto&, auto&) { return engine::Reply{}; });
    Play(R"(wait until ready StartScreen
            tap StartScreen
            wait 5
            tap CalendarButton
            wait until ready CalendarOffline/Close within 2
            tap CalendarOffline/Close
            wait 1
            tap GoldCounter
            wait 1.5
            expect not ready FreeGold
            tap ShopScreen/Close
            wait 1)");
    EXPECT_FALSE(DailyRewardsEventManager::FirstVisit());

    // The game is not restarted, so it has to ask for the time again by itself. Then the countdown
    // must appear and the free gold, withheld until now, must become ready.
    network.answerDatagram = timeServer;
    Play(R"(wait 5
            tap CalendarButton
            wait until text Day1/Wait contains "11h" within 2
            tap DailyScreen/Close
            wait 1
            tap GoldCounter
            wait until ready FreeGold within 2)");
}

TEST_F(RewardsTest, ACalendarWithNoDaysOrNoViewSaysSoAndStaysShut) {
    // Each pair is a way to break the calendar and a part of the message that must then be logged.
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[] { DailyRewardsSystem::Instance()->dayRewards.clear(); }, "has no days"},
        {[] { DailyRewardsSampleView::instance = {}; }, "has no DailyRewardsSampleView"},
    };
    for (const auto& [breakIt, complaint] : faults) {
        // Starting without a network holds the calendar back, since it gets no time. This leaves
        // room to break the set-up before the network returns and initialization goes on.
        Play("network off\nstart");
        // The view has to have registered itself first; if it did so after the fault was made, it
        // would undo it.
        WaitFor([] { return static_cast<bool>(DailyRewardsSampleView::instance); });
        breakIt();
        Play(fmt::format("network on\nwait until logged '{}'\nwait 1", complaint));
        EXPECT_FALSE(FindObjectOfType<DailyRewardsSceneManager>()->IsInitialized());
        Play("quit");
    }
}

TEST_F(RewardsTest, ADelayedGainLeavesNoStaleTotal) {
    Play("include steps/boot.steps\ntap ShopButton\nwait 1");
    // The net change is 7. If the delayed display wrote the total as it was after the first call,
    // the counter would end 43 too high, so it is compared with the real gold once things have
    // settled.
    EventManager::instance->AddGold(50);
    EventManager::instance->AddGold(-43);
    Play("wait 5\nremember gold as total\nexpect text ShopScreen/Gold is $total");
}

TEST_F(RewardsTest, OfflineEarningsArePaidForTheFirstChoiceAlone) {
    Play("include steps/boot.steps\nquit\ndate forward 2d\ninclude steps/boot.steps\nwait until ready CollectEarnings");
    Play("remember money as before");
    // Calls the handlers directly, so the second and third choices arrive even after the first has
    // been taken. Only the first No may pay; a repeated No would double the 120, and a Yes would
    // add its own payment.
    OfflineEarningController::Instance->No();
    OfflineEarningController::Instance->Yes();
    OfflineEarningController::Instance->No();
    Play("wait 5\nexpect money-since before is 120");
}

TEST_F(RewardsTest, WithNoTicketOnlyAWholeAdvertPaysForARenewableItem) {
    // The closed advert must leave the gold at 30 and the item ready to be tapped again. The
    // watched one brings 40, and only then is the item used up.
    Play(R"(include steps/boot.steps
            wait 5
            expect tickets is 0
            tap GoldCounter
            wait 1.5
            tap FreeGold
            wait until advert within 2
            advert close
            wait 5
            expect gold is 30
            tap FreeGold
            wait until advert within 2
            advert watch
            wait until gold is 40 within 3
            expect not ready FreeGold)");
}

TEST_F(RewardsTest, ABoostStandsStillDuringARace) {
    Play("include steps/racer.steps\nseed DoubleIncomeTK 500\ninclude steps/boot.steps");
    // The check for less than 500 shows that the boost did count down before the race. Without it,
    // a countdown that never ran would pass the comparison with the remembered value too.
    Play(R"(wait until ready RaceButton
            tap RaceButton
            wait until screen is DRAG
            remember stored DoubleIncomeTK as left
            wait 5
            expect stored DoubleIncomeTK < 500
            expect stored DoubleIncomeTK is $left)");
}

TEST_F(RewardsTest, AnImpossibleClaimTimeIsSetAside) {
    // No date has a month 13. The boot must still go through, and the unreadable state must be
    // kept under RenewableClaims.damaged, not dropped.
    Play(R"(seed RenewableClaims "<TimeStates><TimeData><ZTTimeState><key>FreeGold</key><ClaimTime><Month>13</Month>)"
         R"(</ClaimTime></ZTTimeState></TimeData></TimeStates>")");
    Play(
        "include steps/boot.steps\nexpect stored RenewableClaims.damaged contains 13\nexpect stored FreeGoldcccKey is "
        "1");
}

TEST_F(RewardsTest, TheBugReportEscapesWhateverTheLogHolds) {
    Play("start\nwait 1");
    // Empties what the start may have logged, so the report is built from the lines below.
    BugReporting::ClearStorage();
    // The text holds characters that would split or end the link's query, a line break, and a byte
    // that is not valid UTF-8. Each must come out as a percent pair, such as %26 for the ampersand
    // and %0D%0A for the line break.
    Log::Error("first &cc=x@y?#%\r\n\xFF");
    Log::Warning("harmless");
    Log::Error("second");
    BugReporting::OpenMailAppForBugReporting();

    const std::string link = static_cast<engine::SimulatedDevice&>(Service<Device>()).openedUrls.back();
    // The body may consist only of unreserved characters and percent pairs, so a single unescaped
    // character fails the match.
    EXPECT_THAT(link, MatchesRegex(R"(mailto:[a-z@.]+\?subject=Bug%20Reporting&body=([A-Za-z0-9._~-]|%[0-9A-F]{2})+)"));
    EXPECT_THAT(link, HasSubstr("first%20%26cc%3Dx%40y%3F%23%25%0D%0A%FF"));
    // The newest error comes first. If the second one were absent, find would return npos, the
    // largest value, and the comparison would fail as well.
    EXPECT_LT(link.find("second"), link.find("first"));
    EXPECT_THAT(link, Not(HasSubstr("harmless")));
}

}  // namespace
}  // namespace tarnline
