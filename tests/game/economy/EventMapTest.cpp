#include "EconomyTest.h"
#include "engine/ui/Text.h"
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
        OpenMap();
    }

    void OpenMap() { Play("tap EventMapButton\nwait until screen is EVENTMAP_LEAGUES\nwait 1"); }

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

// Each count waits a third of a second and then runs for its own time; the icon swells to 1.25 from 0.2 s on, over
// 0.33 s, and is back by 0.86 s.
TEST_F(EventMap, EachCurrencyCountsToItsTotalAfterADelayAndPulsesItsIcon) {
    struct Case {
        const char* counter;
        std::function<void()> addThreeHundred;
        double countSeconds;
    };
    const Case cases[] = {
        {"MapGold", [] { EventManager::instance->AddGold(300); }, 0.5},
        {"MapTickets", [] { EventManager::instance->AddTicket(300); }, 0.1},
        {"MapNitro", [] { EventManager::instance->AddNos(300); }, 0.1},
    };
    constexpr int framesPerSecond = 60;
    for (const auto& [counter, addThreeHundred, countSeconds] : cases) {
        SCOPED_TRACE(counter);
        const Transform& box = *GameObject::Find(counter)->transform;
        const Text& label = *box.Find("Label")->GetComponent<Text>();
        const Transform& icon = *box.Find("Icon");
        const int before = std::stoi(label.GetText());

        addThreeHundred();
        std::vector<int> shown;
        std::vector<float> scale;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            driver.Wait(1.0 / framesPerSecond);
            shown.push_back(std::stoi(label.GetText()));
            scale.push_back(icon.LocalScale().x);
        }
        const auto frameOf = [](const auto& values, auto holds) {
            return static_cast<double>(std::ranges::find_if(values, holds) - values.begin() + 1) / framesPerSecond;
        };
        EXPECT_NEAR(frameOf(shown, [&](int value) { return value != before; }), 0.33, 0.04);
        EXPECT_NEAR(frameOf(shown, [&](int value) { return value == before + 300; }), 0.33 + countSeconds, 0.04);
        EXPECT_EQ(shown.back(), before + 300);

        EXPECT_NEAR(frameOf(scale, [](float value) { return value > 1; }), 0.2, 0.04);
        const auto peak = std::ranges::max_element(scale);
        const auto secondsTo = [&](auto at) { return static_cast<double>(at - scale.begin() + 1) / framesPerSecond; };
        EXPECT_NEAR(*peak, 1.25f, 0.01f);
        EXPECT_NEAR(secondsTo(peak), 0.53, 0.04);
        // Half way up and half way down, an in-sine swell and an out-sine shrink are both nearer 1 than 1.25.
        const auto scaleAt = [&](double seconds) {
            return scale.at(static_cast<size_t>(std::lround(seconds * framesPerSecond)) - 1);
        };
        EXPECT_LT(scaleAt(0.2 + 0.33 / 2), 1.125f);
        EXPECT_LT(scaleAt(0.53 + 0.33 / 2), 1.125f);
        EXPECT_NEAR(secondsTo(std::find(peak, scale.end(), 1.0f)), 0.86, 0.04);
    }
}

// The cover stays a second, less than on the way to a race, while the league loads behind it with its own animation.
TEST_F(EventMap, StartingAnOpenLeagueCoversTheWayForASecondAndLandsInItsGarage) {
    Dyno().SetIsLeagueAvailable(true);
    Card().UpdateView();
    Play(R"(tap DynoCard/StartEvent
            expect screen is LOADING_IN_GAME
            expect visible RaceLoadingScreen/Wheel
            wait 0.9
            expect screen is LOADING_IN_GAME
            wait 0.2
            expect screen is GAME
            expect gone RaceLoadingScreen/Wheel)");
    FinishMove();
    EXPECT_EQ(Ladder().currentLeague, Ladder().FindLeague(firstEventLeagueId));
    Play("wait 2\nexpect stored PlayerCurrentLeague is 100\nexpect screen is GAME");
}

/// An advert asked for by the card's unlock button, with no ticket in the wallet, by the group of the advert test.
struct AdvertCase {
    std::string name;
    std::string stage;
    std::string steps;
    int counted;
    int interstitials;
};

void PrintTo(const AdvertCase& advert, std::ostream* out) {
    *out << advert.name;
}

class EventMapAdverts : public EventMap, public ::testing::WithParamInterface<AdvertCase> {
protected:
    void SetUp() override {
        // The stage is played before the boot with which EventMap's own set-up begins.
        EconomyTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        Play(GetParam().stage);
        Boot();
        OpenMap();
    }
};

TEST_P(EventMapAdverts, CountAStepByTheirGroup) {
    Play("wait until ready DynoCard/UnlockEvent\ntap DynoCard/UnlockEvent\n" + GetParam().steps);
    Play("wait 0.5\nexpect not advert\nexpect events Show with REWARDED is 0");
    Play("expect events Show with INTER is " + std::to_string(GetParam().interstitials));
    EXPECT_EQ(Card().ShowedRWCount(), GetParam().counted);
    Play(fmt::format(R"(expect text DynoCard/UnlockEvent is "{}/3")", GetParam().counted));
    EXPECT_EQ(Reported(DataTypes::AdType), "eventsRW");
}

INSTANTIATE_TEST_SUITE_P(
    Groups, EventMapAdverts,
    ::testing::Values(AdvertCase{"InterstitialInA", "group RewardedAsInterstitial RewardedAsInterstitial_A",
                                 "wait until advert within 2\nadvert watch", 1, 1},
                      AdvertCase{"NoneLoadedInA",
                                 "group RewardedAsInterstitial RewardedAsInterstitial_A\noutage AdvertLoad on", "", 1,
                                 0},
                      AdvertCase{"FirstOfThreeInC", "group RewardedAsInterstitial RewardedAsInterstitial_C",
                                 "wait until advert within 2\nadvert watch", 1, 1},
                      AdvertCase{"NoGroup", "group RewardedAsInterstitial AutoGear_A", "wait 2", 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarnline
