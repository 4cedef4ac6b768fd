/*
 * Drives the booted game with scripted steps and direct calls, records each boost's start and end
 * as it is announced, and compares that record with the expected one. The fixture boots first,
 * because the offer controller it subscribes through exists only in the running game. The record
 * is compared whole, so a repeated or unexpected event fails a test just as a lost one does. Waits
 * before a comparison give a late event time to show itself.
 */
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/services/boosts/Formula1Rewarded.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "game/services/boosts/UIRewardedController.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using testing::ElementsAre;

class Boosts : public GameTest {
protected:
    void SetUp() override {
        Play("include steps/racer.steps\ninclude steps/boot.steps");
        const auto offers = OfferControllerAB::Instance;
        offers->StopOfferRoutine();
        // Both listeners belong to the offer controller and go when its scene goes. A test that
        // crosses into a race needs a listener of its own.
        EventManager::OnRewardStarted.Add(offers.Get(), [this](RewardedType type) { Hear("start", type); });
        EventManager::OnRewardEnded.Add(offers.Get(), [this](RewardedType type) { Hear("end", type); });
    }

    void Hear(std::string_view what, RewardedType type) { heard.push_back(fmt::format("{} {}", what, EnumName(type))); }

    // Call this right after the reward is won, with nothing heard before. Three seconds in, the
    // race button must still be held back and the league must know of the car; the spell then has
    // 20 seconds to end by itself.
    void ExpectOneSpellInTheFormulaCar() {
        Play("wait 3\nexpect not ready RaceButton");
        EXPECT_TRUE(LeagueManager::instance->f1Active);
        Play("wait until ready RaceButton within 20\nwait until ready FormulaCar/Button within 3");
        EXPECT_THAT(heard, ElementsAre("start F1", "end F1"));
    }

    std::vector<std::string> heard;
};

TEST_F(Boosts, OneThatIsCutBeforeItsStartRaisesNoEnd) {
    const auto boosts = UIRewardedController::instance;
    boosts->speed->OnRewardedComplete();
    driver.Wait(0.3);
    boosts->tire->OnRewardedComplete();
    driver.Wait(0.2);
    // Speed has had 0.5 seconds by now and tire 0.2, so the start delay must lie between the two:
    // speed has begun and gets its end, while tire is dropped silently.
    boosts->SetRewardedButtonsActivity(false);
    driver.Wait(1);
    EXPECT_THAT(heard, ElementsAre("start SPEED", "end SPEED"));
}

// The claim-all offer's three boosts begin as their countdowns slide in. A race called in that moment, as the garage
// comes back from the advert, takes nothing of them: they begin, whole and with the triple income, in the garage after.
TEST_F(Boosts, TheClaimAllOfferCutOffByTheRaceBeginsWholeWhenTheGarageIsBack) {
    // The garage's offers and their listeners go with the scene.
    const auto anchor = GameObject::Create("Listener");
    anchor->SurviveSceneChanges();
    // The fixture's own listeners are gone once the race loads, so a start in the second garage is
    // recorded once. Ends are not recorded here.
    EventManager::OnRewardStarted.Add(anchor.Get(), [this](RewardedType type) { Hear("start", type); });

    EventManager::instance->InGameOfferPopped(RewardedType::SPEEDTIREINCOME);
    // The 0.2 second limit keeps the tap ahead of the boosts' delayed starts; a slower button
    // fails the step instead of letting them begin.
    Play(R"(wait until ready ClaimBonus
        tap ClaimBonus
        advert watch
        wait until ready RaceButton within 0.2
        tap RaceButton
        wait until scene is DRAG)");
    EXPECT_THAT(heard, testing::IsEmpty());

    Play(R"(drive green
        include steps/leave-win.steps
        wait 1)");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("start INCOME", "start SPEED", "start TIRE"));
    EXPECT_TRUE(OfferControllerAB::Instance->TripleRewardStarted);
}

// The menu ends every boost, so those won there wait until it is left.
TEST_F(Boosts, TheClaimAllOfferWonInTheCustomizationMenuBeginsWhenTheMenuIsLeft) {
    Play("tap StyleTab\nwait 1.5");
    EventManager::instance->InGameOfferPopped(RewardedType::SPEEDTIREINCOME);
    Play("wait until ready ClaimBonus\ntap ClaimBonus\nadvert watch\nwait 10");
    EXPECT_THAT(heard, testing::IsEmpty());
    Play("tap LeaveCustomization\nwait 1");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("start INCOME", "start SPEED", "start TIRE"));
}

TEST_F(Boosts, TheFormulaCarComesForAWholeAdvertOnly) {
    // The first advert is closed early, and the five seconds after it would reveal a reward given
    // by mistake.
    Play("wait until ready FormulaCar/Button\nwait 1\ntap FormulaCar/Button\nadvert close\nwait 5");
    EXPECT_THAT(heard, testing::IsEmpty());
    Play("tap FormulaCar/Button\nadvert watch");
    ExpectOneSpellInTheFormulaCar();
}

TEST_F(Boosts, ATicketStillBuysTheFormulaCarWhenItTurnsFreeDuringTheSpend) {
    EventManager::AddTicket(1);
    Play(R"(wait until text FormulaCar/Button/Label is "00:00" within 35
        tap FormulaCar/Button
        expect tickets is 0)");
    WaitFor([] { return Formula1Rewarded::instance->isFree; }, 1);
    // Makes sure that the button turned free while its animation was still playing; otherwise the
    // test would pass without meeting the case it is for.
    ASSERT_TRUE(Formula1Rewarded::instance->uiRewardedButton->IsAnimationPlaying);
    ExpectOneSpellInTheFormulaCar();
}

TEST_F(Boosts, TheFormulaCarEndsThoughItsButtonWasAboutToOpen) {
    // The opening is requested before the reward, so it is still pending when the spell begins.
    Formula1Rewarded::instance->ButtonOpener();
    Formula1Rewarded::instance->SetReward();
    ExpectOneSpellInTheFormulaCar();
}

}  // namespace
}  // namespace tarnline
