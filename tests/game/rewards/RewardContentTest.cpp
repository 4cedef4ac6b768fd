/*
 * Loads small pieces of YAML as calendar and renewable-item settings and checks that the fields
 * arrive, then checks the text form of a claim result. Content is mounted under a resource name
 * and loaded by that name, so the order counts: the calendar refers to Spare/Kind, which the first
 * load has put in place.
 */
#include "engine/assets/Files.h"
#include "game/rewards/daily/DailyRewardsEventManager.h"
#include "game/rewards/daily/DailyRewardsSystem.h"
#include "game/rewards/timed/TimeDataSettings.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class RewardContentTest : public engine::EngineTest {
protected:
    RewardContentTest() : EngineTest(engine::Files::BesideProgram()) {}

    // Takes the name without folder or extension: it adds both for the mount and passes the bare
    // name to Resources.
    template <class Settings>
    static Handle<Settings> Loaded(const std::string& name, const std::string& yaml) {
        Mount("content/resources/" + name + ".yaml", yaml);
        return Resources::Load<Settings>(name);
    }
};

// Content may keep the settings that no rule reads; a loader that refused them would reject the file.
TEST_F(RewardContentTest, TheCalendarAndTheRenewableItemsKeepTheirSpareSettings) {
    const auto kind =
        Loaded<DailyReward>("Spare/Kind", "{type: DailyReward, rewardType: GEM, rewardID: 7, quantity: 2.5}");
    EXPECT_EQ(kind->rewardType, DailyRewardType::GEM);
    EXPECT_EQ(kind->rewardID, 7);
    EXPECT_EQ(kind->quantity, 2.5);

    const auto calendar = Loaded<DailyRewardsSystem>("Spare/Calendar",
                                                     "{type: DailyRewardsSystem, secondsTillNextDay: 60, dayRewards: "
                                                     "[{day: 1, dailyReward: [{reward: Spare/Kind}]}]}");
    EXPECT_EQ(calendar->secondsTillNextDay, 60);
    // The name in the YAML must resolve to the very object loaded above, not to a second copy with
    // equal fields.
    EXPECT_EQ(calendar->dayRewards.at(0).dailyReward.at(0).reward, kind);

    const auto times = Loaded<TimeDataSettings>("Spare/Times", R"(
type: TimeDataSettings
UtcResetSystem: false
timeInitialData: [{key: A, dynamicRenewTime: true, RenewTime: {Hours: 1}}, {key: B}])");
    // The default of this setting is true, as the last line checks, so false can only have come
    // from the file. In the same way entry B, which leaves dynamicRenewTime out, must read false
    // beside entry A.
    EXPECT_FALSE(times->UtcResetSystem);
    EXPECT_TRUE(times->timeInitialData.at(0).dynamicRenewTime);
    EXPECT_FALSE(times->timeInitialData.at(1).dynamicRenewTime);
    EXPECT_TRUE(TimeDataSettings().UtcResetSystem);
}

TEST(DailyClaimResult, ReadsAsTheStatusDoes) {
    DailyRewardsEventManager::ClaimResult claim;
    claim.success = claim.isStarted = true;
    claim.daysClaimed = 2;
    claim.totalDays = 7;
    // 12.25 is exact in binary and lies midway between 12.2 and 12.3. The expected 12.3 therefore
    // demands that halves round up, where rounding to even would give 12.2.
    claim.secondsTillClaimable = 12.25f;
    claim.secondsTillNextDay = 3600;
    EXPECT_EQ(claim.ToString(), "success:True days:2/7 started:True ended:False seconds:12.3/3600 dailyRewardsCount:0");
}

}  // namespace
}  // namespace tarnline
