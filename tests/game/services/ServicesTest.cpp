/*
 * Boots the game with local versions of its advert, analytics and configuration services, then
 * checks what it asks of them and how it takes their answers. Groups, seeds and most outages are
 * set before the boot, so that the game meets them as it starts. Advert callbacks leave words in a
 * shared list, whose order shows which callbacks ran and when. The service calls themselves are
 * read back from the journal file or matched by script steps.
 */
#include <fstream>

#include "game/services/ads/BrisqAdController.h"
#include "game/services/ads/RewardedPlacement.h"
#include "game/services/analytics/AdjustAnalyticsManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/PlayTimeTracker.h"
#include "game/services/config/QuarrowABModule.h"
#include "game/services/developer/DeveloperMode.h"
#include "game/services/outside/Mediation.h"
#include "game/services/outside/local/Journal.h"
#include "game/services/outside/local/LocalRemoteConfig.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class Services : public GameTest {
protected:
    void Boot() { Play("include steps/boot.steps"); }
    static BrisqAdController& Adverts() { return *BrisqAdController::Instance; }

    // The callback has the advert controller as its owner. It copies the word but points at the
    // fixture, so it must not run after the test has ended.
    AdCallback Note(const std::string& word) {
        return {&Adverts(), [this, word] { heard.push_back(word); }};
    }

    /// "service call" for each line of the journal.
    std::vector<std::string> JournalCalls() {
        // Without the flush, the latest calls might not have reached the file yet.
        Journal::Flush();
        std::ifstream file(driver.device->Folder() / Journal::fileName);
        std::vector<std::string> calls;
        for (std::string line; std::getline(file, line);) {
            // The service and the call are taken by position, as the second and third members, so
            // a change in the journal's member order breaks this.
            const engine::JsonObject members = engine::ParseJsonObject(line).value();
            calls.push_back(engine::PlainText(members.at(1).value) + ' ' + engine::PlainText(members.at(2).value));
        }
        return calls;
    }

    /// The value that the next analytics event would carry.
    static std::string Reported(DataTypes key) {
        // A parameter without a value reads as empty text here, though it is sent as null.
        return AnalyticsDataContainer::Instance()->GetParameter(key).at(0).value.value_or("");
    }

    std::vector<std::string> heard;
};

TEST_F(Services, StartInTheirOrder) {
    Boot();
    std::vector<std::string> calls = JournalCalls();
    // Asserted before the resize, which would pad a shorter list with empty strings. Calls after
    // the tenth are left open.
    ASSERT_GE(calls.size(), 10u);
    calls.resize(10);
    EXPECT_THAT(calls, ElementsAre("billboard Initialize", "adverts SetSdkKey", "adverts SetUserId",
                                   "adverts Initialize", "attribution AddSessionCallbackParameter", "attribution Start",
                                   "social Initialize", "design-analytics Initialize", "product-analytics Initialize",
                                   "remote-config CheckDependencies"));
}

TEST_F(Services, ARewardedAdvertPaysOnlyWhenWatchedAndAlwaysGivesTheGameBack) {
    Boot();
    // The four shows meet four outcomes: closed early gives "closed"; watched gives "reward" and
    // then "closed"; a failed display gives "closed"; and with nothing loaded "none" is heard. In
    // the first three the time scale must be back at 1 afterwards.
    const auto show = [&] { Adverts().ShowRewarded(Note("reward"), Note("closed"), Note("none")); };
    show();
    Play("wait 4.5\nexpect time-scale is 0\nadvert close\nexpect time-scale is 1");
    show();
    Play("advert watch\nexpect time-scale is 1\noutage AdvertDisplay on");
    show();
    Play("wait 0.1\nexpect time-scale is 1\noutage AdvertLoad on");
    show();
    EXPECT_THAT(heard, ElementsAre("closed", "reward", "closed", "closed", "none"));
    EXPECT_EQ(BrisqAdController::TotalRewardedCount(), 1);
    Play(R"(expect event rwStatus with '"p.AdCount":"0"' with '"p.TotalRaceID":null')");
}

TEST_F(Services, InterstitialsWaitNinetySecondsAfterInstallingAndFiftyLater) {
    // The first pass runs on a fresh device and the second on the same device after the quit,
    // which is why the cooldown differs.
    for (const int cooldown : {90, 50}) {
        Boot();
        WaitFor([&] { return Time::Now() > cooldown - 1; }, cooldown);
        // One second too early: no advert comes, yet the action still runs so that the game goes
        // on. The second callback is tied to a shown advert and stays silent.
        Adverts().ShowInterstitial(Note("early"), Note("never"));
        Play("expect not advert\nwait 2");
        Adverts().ShowInterstitial(Note("action"), Note("event"));
        Play("advert watch\nquit");
        // The exchange also empties the list for the second pass.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("early", "action", "event"));
    }
}

TEST_F(Services, AnAdvertAskedForByACallbackKeepsItsOwnCallbacksAndThePause) {
    Boot();
    // The interstitial is asked for from inside the reward callback, while the first advert is
    // still finishing. That finish must neither clear the new callbacks nor set the time scale
    // back to 1.
    Adverts().ShowRewarded({&Adverts(), [&] { Adverts().ShowInterstitialOverrideCooldown(Note("second")); }});
    Play("advert watch\nexpect advert\nexpect time-scale is 0");
    EXPECT_THAT(heard, IsEmpty());
    Play("advert watch\nexpect time-scale is 1");
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(Services, GroupCPaysThreeTimesWithoutARewardedAdvertAndThenSaysThatThereIsNone) {
    Play("group RewardedAsInterstitial RewardedAsInterstitial_C\noutage AdvertLoad on");
    Boot();
    // With loading out no advert is ever ready, so the first three claims are paid without one and
    // the fourth is refused.
    for (int i = 0; i < 4; ++i) placement::ShowForClaim(Note("reward"), Note("closed"), Note("none"));
    EXPECT_THAT(heard, ElementsAre("reward", "reward", "reward", "none"));
}

TEST_F(Services, GroupBShowsAnInterstitialForAnUpgradeButNotForABoost) {
    Play("group RewardedAsInterstitial RewardedAsInterstitial_B");
    Boot();
    // The same early close has two results: the interstitial pays for the upgrade anyway, while
    // the boost's rewarded advert pays nothing unless watched.
    placement::ShowForUpgrade("BUTTON_Power", Note("upgrade"));
    Play("advert close\nexpect event intStatus with BUTTON_Power");
    placement::ShowForBoost("TIMER_SPEED", Note("boost"));
    Play("advert close");
    EXPECT_THAT(heard, ElementsAre("upgrade"));
}

TEST_F(Services, FailedLoadsAreRetriedEverMoreRarely) {
    // The gaps double from 2 up to 64 seconds and then stay there. After 61 seconds the tries at
    // 0, 2, 6, 14 and 30 make five; after 189 those at 62 and 126 make seven.
    Play("outage AdvertLoad on\nstart");
    // At 0, 2, 6, 14, 30, 62, 126 and 190 seconds.
    Play("wait 61\nexpect events Load with INTER is 5\nwait 128\nexpect events Load with INTER is 7");
    // The clock stands at 189 seconds, so this wait takes in the try at 190. The one after that
    // would come 64 seconds later.
    Play("outage AdvertLoad off\nwait 3");
    EXPECT_TRUE(Adverts().GetRewardedStatus());
}

TEST_F(Services, AReconnectionStartsTheNetworkAgainWithoutDoublingItsReports) {
    Play("seed TRCKQVNSS 14");
    Boot();
    // The second Initialize is wanted. What must not happen is a second subscription to the
    // network's reports, which would make the one advert below count twice.
    Play("network off\nwait 7\nnetwork on\nwait 7\nexpect events Initialize with adverts is 2");
    Adverts().ShowRewarded(Note("reward"));
    Play("advert watch\nexpect events ad_impression with REWARDED is 1\nexpect events rw_c15 is 1");
    EXPECT_THAT(heard, ElementsAre("reward"));
}

TEST_F(Services, RevenueIsPostedEscapedAndOnlyToANamedServer) {
    // Every posted address is recorded, so the empty list after the boot shows that nothing is
    // sent while no server is set.
    driver.network->answerPost = [&](const std::string& url) {
        heard.push_back(url);
        return engine::Reply();
    };
    Boot();
    EXPECT_THAT(heard, IsEmpty());

    const auto sender = AdjustAnalyticsManager::instance;
    // Writes the field as scene data would, since the sender has no server address by default.
    Fields(*sender).ReadOne("url", engine::Data::Parse("https://127.0.0.1/event?", "test"), {});
    sender->S2SAdRevenueEvent({.NetworkName = "A & B", .Revenue = 0.00123456789});
    Play("wait 0.1");
    // An unescaped & in the source would start a new parameter, and the revenue must be written
    // out in full, not as 1.23456789e-03.
    EXPECT_THAT(heard,
                ElementsAre(EndsWith("&source=A%20%26%20B&ad_impressions_count=1&revenue=0.00123456789&currency=USD")));
}

TEST_F(Services, AnEventSendsEachParameterOnceAndNumbersAsNumbersWhereTheyAreWanted) {
    using enum DataTypes;
    Boot();
    AnalyticsDataContainer::ValueChanged(DailyID, "3");
    AnalyticsDataContainer::ValueChanged(DailyID, "12");
    // DailyID was set twice and is listed twice, but goes out once with its latest value.
    // TotalRaceID was never set and is sent as null, and ABGroup is added without being asked for.
    AnalyticsManager::Instance->CreateByteBrewCustomEvent("probe", {DailyID, TotalRaceID, DailyID});
    Play(R"(expect events probe with '"p.DailyID":"12","p.TotalRaceID":null,"p.ABGroup":null}' is 2)");
    // This service gets the same value as the number 12.0 instead of the text "12".
    Play(R"(expect event probe with design-analytics with '"p.DailyID":12.0,')");

    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::TIMER, RewardedType::NOS);
    AnalyticsManager::Instance->RewardedEvent(RewardedAdType::BONUS, RewardedType::F1);
    AnalyticsManager::Instance->StartLevel(12);
    AnalyticsManager::Instance->StartLevel(15);
    Play("expect event rw_nos_x2\nexpect event rw__bonus\nexpect not event level12start\nexpect event level15start");
}

TEST_F(Services, TheGarageAndTheRaceReportTheLevelByTheTutorialOfThePlayersGroup) {
    // In the automatic group: the tutorial of that group done or not, and the manual one the other way.
    for (const bool done : {true, false}) {
        SCOPED_TRACE(done);
        // Each pass must start from a stopped game, since the seeds and the configuration are read
        // at boot.
        driver.Quit();
        Play(fmt::format(R"(write remote-config.json '{{"autoGear": "AutoGear_A"}}'
                            seed MyFirstTime 1
                            seed Tutorial_AutoGear {:d}
                            seed Tutorial_New {:d}
                            include steps/boot.steps)",
                         done, !done));
        const std::string garage = Reported(DataTypes::LevelID);
        Play("include steps/to-the-track.steps");
        // Level -1 stands for an unfinished tutorial. The other tutorial is seeded the opposite
        // way, so reading the wrong one gives the wrong answer in both passes.
        EXPECT_EQ(garage == "-1", !done);
        EXPECT_EQ(Reported(DataTypes::LevelID), garage);
    }
}

TEST_F(Services, AFetchThatFailsAppliesTheLastActivatedValuesAsTheyWereFetched) {
    // Nested members are read as one member each under their outer name, so the values take far more room than the
    // text: what is kept must be the text.
    std::string nested;
    // Read as single members, these 70 repeat an outer name of 1000 characters, over 70,000 in
    // all, while the text itself has about 2,000.
    for (int member = 0; member < 70; ++member)
        nested += fmt::format("{}\"m{}\": {}", member ? ", " : "", member, member);
    const std::string text = fmt::format(
        R"({{"ab_index": 2, "money_text": "MoneyText_A", "jessica_tutorial": "JessicaTutorial_Def", "{}": {{{}}}}})",
        std::string(1000, 'k'), nested);
    std::filesystem::create_directories(driver.device->Folder());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(driver.device->Folder() / LocalRemoteConfig::fileName) << text;
    Play("include steps/boot.steps\nexpect group money_text is MoneyText_A");
    // With the service out, the group can come only from what the first run kept.
    Play("quit\noutage RemoteConfig on\ninclude steps/boot.steps\nexpect group money_text is MoneyText_A");
    EXPECT_EQ(engine::ParseJsonObject(text),
              LocalRemoteConfig::ReadFile(driver.device->Folder() / LocalRemoteConfig::activeFileName));
}

TEST_F(Services, TheDeveloperOverlayKeepsTheFrameTimeWhileTheModeIsOnEvenUndrawnAndNamesTheDefaultGroup) {
    Play("seed DeveloperMode 1");
    Boot();
    const float frame = FindObjectOfType<DeveloperMode>()->deltaTime;
    EXPECT_GT(frame, 0);
    EXPECT_LT(frame, 0.1f);
    // No group is chosen here, so the name shown below has to be the default one.
    EXPECT_TRUE(QuarrowABModule::Instance->CurrentGroup.key.empty());
    EXPECT_EQ(DeveloperMode::GroupName(), "DailyRew_Def");
}

TEST_F(Services, PlayTimeCountsTheSecondsUnderAnAdvert) {
    Play("seed Total_Playtime 100.0");
    Boot();
    Adverts().ShowRewarded({});
    Play("wait 90\nadvert watch\nwait 1");
    // The time scale is 0 under the advert, so a count of scaled time would fall about 90 seconds
    // short. The tolerance of 2 allows for time not stored yet.
    EXPECT_NEAR(PlayTimeTracker::StoredPlayTime(), 100 + Time::RealSinceStart(), 2);
}

}  // namespace
}  // namespace tarnline
