#include "EconomyTest.h"
#include "game/economy/eventmap/UILeagueItem.h"
#include "game/economy/leagues/LeagueSettings.h"
#include "game/economy/tunings/QuestStateSaver.h"

namespace tarnline {
namespace {

/// The map open over the garage, with the dyno league's card of three adverts.
class EventMap : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Boot();
        Play("tap EventMapButton\nwait until screen is EVENTMAP_LEAGUES\nwait 1");
    }

    static UILeagueItem& Card() { return *GameObject::Find("DynoCard")->GetComponent<UILeagueItem>(); }
    static LeagueSettings& Dyno() { return *Ladder().FindLeague(firstEventLeagueId); }
};

// An event league that the map does not show can never be entered, and one past the keys would lose its tunings.
TEST_F(EventMap, EveryEventLeagueHasACardAndATuningKeyInTheOrderOfItsId) {
    std::vector<int> ids;
    for (const auto& league : Ladder().allLeagues) {
        if (league->LeagueID < firstEventLeagueId) continue;
        SCOPED_TRACE(league->LeagueName);
        ids.push_back(league->LeagueID);
        const auto cards = FindObjectsOfType<UILeagueItem>();
        EXPECT_EQ(std::ranges::count(cards, league, &UILeagueItem::League), 1);
        EXPECT_FALSE(QuestStateSaver::Instance->GetSubjectKeyByLeagueId(league->LeagueID).empty());
    }
    ASSERT_FALSE(ids.empty());
    std::ranges::sort(ids);
    for (size_t place = 0; place < ids.size(); ++place) {
        EXPECT_EQ(ids[place], firstEventLeagueId + static_cast<int>(place));
    }
}

TEST_F(EventMap, TheLastAdvertUnlocksTheLeagueAndATicketCountsNoFurther) {
    Card().RwCompleted();
    Card().RwCompleted();
    Play(R"(expect text DynoCard/UnlockEvent is "2/3"
            expect visible DynoCard/Locked)");
    EXPECT_FALSE(Dyno().IsLeagueAvailable());

    Card().RwCompleted();
    EXPECT_TRUE(Dyno().IsLeagueAvailable());
    Card().OnButtonClick(true);
    Card().UnlockLeague();
    Play(R"(expect stored "eventsOpenRW 100" is 3
            expect not advert
            expect gone DynoCard/Locked
            expect ready DynoCard/StartEvent)");
}

TEST_F(EventMap, WithNoAdvertToBeHadTheUnlockButtonCountsNothing) {
    Play("outage AdvertLoad on\ntap DynoCard/UnlockEvent\nwait 2");
    Play(R"(expect not advert
            expect text DynoCard/UnlockEvent is "0/3")");
    EXPECT_EQ(Card().ShowedRWCount(), 0);
}

TEST_F(EventMap, OnlyALeagueWithOneBeforeItShowsThatLeaguesGoal) {
    Play("expect gone DynoCard/Goal");
    Dyno().previousLeague = Ladder().FindLeague(1);
    Silver().beatCarForNextLevel = 10;
    Card().UpdateView();
    Play(R"(expect text DynoCard/Goal is "x10")");

    Dyno().previousLeague = {};
    Card().UpdateView();
    Play("expect gone DynoCard/Goal");
}

// In an event league the wallet publishes that league's money, but the map goes on showing the main money.
TEST_F(EventMap, CountsTheMainMoneyWhateverLeagueIsCurrent) {
    EventManager::instance->AddCoin(900, false);
    Play(R"(wait 1
            expect text MapMoney is "900")");
    LeagueManager::SetCurrentLeagueID(firstEventLeagueId);
    EventManager::instance->AddCoin(50, false);
    Play(R"(wait 1
            expect money is 50
            expect text MapMoney is "900")");
}

}  // namespace
}  // namespace tarnline
