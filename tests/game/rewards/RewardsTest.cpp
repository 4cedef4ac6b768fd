#include "game/core/events/EventManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/rewards/daily/DailyRewardsEventManager.h"
#include "game/rewards/shop/ShopProductManager.h"
#include "game/services/developer/BugReporting.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using RewardsTest = GameTest;
using testing::HasSubstr, testing::MatchesRegex, testing::Not;

TEST(CalendarTest, TheCountdownShowsItsTwoLargestUnits) {
    for (const auto& [seconds, text] :
         {std::pair{-5, "0s"}, {59, "59s"}, {61, "1m 1s"}, {3600, "1h 0m"}, {3725, "1h 2m"}}) {
        EXPECT_EQ(CountdownText(seconds), text);
    }
}

TEST_F(RewardsTest, OnlyTheDayThatIsOpenPaysAndOnlyOnce) {
    Play("include steps/boot.steps\npause 5d\nwait 1");
    const double before = CoinManager::instance->GetCoin();
    for (const int day : {0, 2, 99, 1, 1, 2}) EventManager::instance->ClaimDailyReward(day);
    EXPECT_EQ(DailyRewardsEventManager::DaysClaimed(), 1);
    EXPECT_EQ(CoinManager::instance->GetCoin(), before + 300);
}

TEST_F(RewardsTest, ABoostGrantedTwiceCountsDownOnceAndOutlastsARestart) {
    Play("include steps/boot.steps");
    ShopProductManager::instance->OnPurchaseComplete(
        {{ShopRewardType::PROFITX2}, {ShopRewardType::PROFITX2}, {ShopRewardType::PROFITX5}});
    Play("wait 10.5\nexpect stored DoubleIncomeTK is 590\nseed FivefoldIncomeTK 8\nquit\ninclude steps/boot.steps");
    EXPECT_EQ(ShopProductManager::instance->GetProfit(), 7);
    Play("wait 10");
    EXPECT_EQ(ShopProductManager::instance->GetProfit(), 2);
}

TEST_F(RewardsTest, AnImpossibleClaimTimeIsSetAside) {
    Play(R"(seed RenewableClaims "<TimeStates><TimeData><ZTTimeState><key>FreeGold</key><ClaimTime><Month>13</Month>)"
         R"(</ClaimTime></ZTTimeState></TimeData></TimeStates>")");
    Play(
        "include steps/boot.steps\nexpect stored RenewableClaims.damaged contains 13\nexpect stored FreeGoldcccKey is "
        "1");
}

TEST_F(RewardsTest, TheBugReportEscapesWhateverTheLogHolds) {
    Play("start\nwait 1");
    BugReporting::ClearStorage();
    Log::Error("first &cc=x@y?#%\r\n\xFF");
    Log::Warning("harmless");
    Log::Error("second");
    BugReporting::OpenMailAppForBugReporting();

    const std::string link = static_cast<engine::SimulatedDevice&>(Service<Device>()).openedUrls.back();
    EXPECT_THAT(link, MatchesRegex(R"(mailto:[a-z@.]+\?subject=Bug%20Reporting&body=([A-Za-z0-9._~-]|%[0-9A-F]{2})+)"));
    EXPECT_THAT(link, HasSubstr("first%20%26cc%3Dx%40y%3F%23%25%0D%0A%FF"));
    EXPECT_LT(link.find("second"), link.find("first"));
    EXPECT_THAT(link, Not(HasSubstr("harmless")));
}

}  // namespace
}  // namespace tarnline
