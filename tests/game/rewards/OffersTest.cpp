/*
 * Plays offers through the whole game, from the prop that the car hits to the bonus screen and to
 * the tickets, adverts, boosts and items that settle it. The tests boot by step scripts and then
 * raise an offer by placing a prop, by refreshing the offer routine or by calling the event
 * manager directly. They reach the game through static instances, so the boot steps have to come
 * before any use of those. A bonus screen is closed or claimed before the next offer is raised.
 */
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/eventmap/EventMapScreen.h"
#include "game/economy/eventmap/UILeagueItem.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/wallet/CoinManager.h"
#include "game/garage/customization/catalogues/Catalogue.h"
#include "game/garage/drift/CarController.h"
#include "game/rewards/bonus/BonusScreen.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "game/services/boosts/UIRewardedController.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class Offers : public GameTest {
protected:
    // The seed goes in before the game starts, while tickets are added after it, because AddTicket
    // goes through the running EventManager.
    void Boot(int tickets = 0) {
        Play("seed FirstTimeInterval 0");
        Play("include steps/racer.steps\ninclude steps/boot.steps");
        EventManager::instance->AddTicket(tickets);
    }

    // The config is written before the boot, so the game starts with the pop-up that has the dial.
    void BootWithDial(int tickets) {
        Play(R"(write remote-config.json '{"bonusPopUp": "BonusPopUp_A"}')");
        Boot(tickets);
    }

    static void Pop(RewardedType type) { EventManager::instance->InGameOfferPopped(type); }

    // Adds no tickets, so a test that claims with tickets has to add its own.
    void BootWithEveryTabOpen() {
        Play("seed FirstTimeInterval 0\ninclude steps/racer.steps\ninclude steps/rich-garage.steps");
        Play("tap TuningTab\nwait 1\ninclude steps/buy-tunings.steps\ntap CloseTunings\nwait 1");
    }

    // Pops every prop of the current league in turn and closes the bonus screen that each one
    // opens. The search includes inactive objects, because a prop that is not on offer may be
    // switched off. The offer routine is stopped anew for each prop, so that it does not bring out
    // an offer of its own meanwhile.
    void SmashEveryProp() {
        for (const Handle<OfferBase>& prop : engine::FindObjectsOfType<OfferBase>(Search::IncludeInactive)) {
            SCOPED_TRACE(prop->Name());
            OfferControllerAB::Instance->StopOfferRoutine();
            // A prop of this type stays where it is; the others are put where the controller
            // places offers.
            if (prop->type != RewardedType::SPEEDTIREINCOME) {
                prop->transform->SetPosition(OfferControllerAB::Instance->GetPosition());
            }
            prop->Init();
            // A prop switches itself off once it is hit, so this is the sign that the car reached
            // it. The bonus screen must be up by then.
            WaitFor([&] { return !prop->gameObject->IsActiveSelf(); }, 15);
            Play("expect screen is BONUS");
            BonusScreen::instance->Nothanks();
            Play("wait 3");
        }
    }
};

TEST_F(Offers, EveryLeaguesCarReachesEveryProp) {
    Boot();
    for (const Handle<LeagueSettings>& league : LeagueManager::instance->allLeagues) {
        // IDs from firstEventLeagueId upwards belong to event leagues, which this test leaves out.
        if (league->LeagueID >= firstEventLeagueId) continue;
        SCOPED_TRACE(league->LeagueName);
        league->SetIsLeagueAvailable(true);
        LeagueManager::instance->LoadSpecificLeague(league->LeagueID);
        Play("wait 3");
        SmashEveryProp();
    }
}

TEST_F(Offers, AHeldDriftReachesEveryPropWithinTheDrawingBudget) {
    Boot();
    const auto boosts = UIRewardedController::instance;
    engine::DrawList list;
    int mostDrawCalls = 0;
    for (const Handle<OfferBase>& prop : engine::FindObjectsOfType<OfferBase>(Search::IncludeInactive)) {
        SCOPED_TRACE(prop->Name());
        OfferControllerAB::Instance->StopOfferRoutine();
        // Completes the three rewards directly, without adverts, so the car drifts with all boosts
        // running when it meets the prop.
        for (const auto& boost : {boosts->income, boosts->speed, boosts->tire}) boost->OnRewardedComplete();
        Play("wait 1\npress at 0.5 0.62\nwait 4");
        if (prop->type != RewardedType::SPEEDTIREINCOME) {
            Physics::Teleport(prop->transform, OfferControllerAB::Instance->GetPosition());
        }
        prop->Init();
        // Two laps at this speed, and the flight of the pieces.
        WaitFor(
            [&] {
                // Measures only while the prop is active; returning false keeps the wait going.
                // Triangles are checked at each build, whereas the draw calls are kept as one peak
                // over all props and checked at the end.
                if (!prop->gameObject->IsActiveSelf()) return true;
                list.Build(Screen::Size());
                mostDrawCalls = std::max<int>(mostDrawCalls, list.Statistics().drawCalls);
                EXPECT_LE(list.Statistics().triangles, 30'000);
                return false;
            },
            7);
        // The drift must still be held after the hit, so this check comes before the release.
        Play("expect drifting\nrelease");
        BonusScreen::instance->Nothanks();
    }
    // Puts the peak into the test report, where its distance from the limit can be read even when
    // the test passes.
    RecordProperty("drawCalls", mostDrawCalls);
    EXPECT_LE(mostDrawCalls, 60);
}

TEST_F(Offers, BarrelsThatAreHitTwicePopOnce) {
    Boot();
    const auto props = engine::FindObjectsOfType<OfferBase>(Search::IncludeInactive);
    // Finds the prop by its type through a projection. The result is dereferenced at once, so the
    // garage has to contain an INCOME prop.
    const auto barrels = *std::ranges::find(props, RewardedType::INCOME, [](const auto& prop) { return prop->type; });
    barrels->Init();
    // Each pass holds the barrels at the car for 0.2 s and then moves them away for 0.5 s, so the
    // second pass is a new contact and not the first one going on. A second pop would bring up
    // another bonus screen and fail the last expectation of GAME.
    for (int hit = 0; hit < 2; ++hit) {
        Physics::Teleport(barrels->transform, CarController::Instance->transform->Position());
        driver.Wait(0.2);
        Physics::Teleport(barrels->transform, {20, 0, 0});
        driver.Wait(0.5);
    }
    Play("wait until screen is BONUS within 1");
    BonusScreen::instance->Nothanks();
    Play("wait 3\nexpect screen is GAME");
}

TEST_F(Offers, ALeagueLoadDoesNotReleaseTheOfferThatTheGuideWithholds) {
    Play("wait until ready StartScreen");
    // Loading the league must leave the current offer null; the first offer comes only from the
    // explicit trigger below, and it is INCOME.
    EventManager::LoadLeague();
    EXPECT_EQ(OfferControllerAB::Instance->CurrentOffer, nullptr);
    OfferControllerAB::TriggerFirstOffer();
    EXPECT_EQ(OfferControllerAB::Instance->CurrentOffer->OfferBase->type, RewardedType::INCOME);
}

TEST_F(Offers, AnEntryWithNoItemIsNotOffered) {
    using enum CustomizationType;
    BootWithEveryTabOpen();
    const auto offerable = [](CustomizationType kind, int id) {
        CustomizationOffer entry;
        entry.CustomizationType = kind;
        entry.ItemID = id;
        return entry.IsOfferable();
    };
    // Item IDs index the catalogue, so its size is the first ID past the end, just as -1 is the
    // first before the start.
    const int paints = static_cast<int>(Catalogue::Of(PAINT)->GetItemList().size());
    EXPECT_TRUE(offerable(PAINT, 16));
    EXPECT_FALSE(offerable(PAINT, paints));
    EXPECT_FALSE(offerable(PAINT, -1));
    EXPECT_FALSE(offerable(NONE, 0));
    // Each of these IDs has an item and is refused all the same: an existing item alone does not
    // make an entry offerable.
    for (int id = 0; id < std::ssize(Catalogue::Of(CALIPER)->GetItemList()); ++id) EXPECT_FALSE(offerable(CALIPER, id));
}

TEST_F(Offers, AMissedItemPopsByItselfAndIsWornOnceClaimed) {
    using enum RewardedType;
    BootWithEveryTabOpen();
    // One ticket for each of the seven kinds below, so no claim has to show an advert.
    EventManager::instance->AddTicket(7);
    const auto offers = OfferControllerAB::Instance;
    for (const RewardedType kind : {PAINT, WHEEL, SPOILER, NEON, WHEELCOLOR, WINDOW, TEXTURE}) {
        SCOPED_TRACE(EnumName(kind));
        // No prop is hit here. Once the kind is marked as missed and the routine is refreshed, the
        // bonus screen must open by itself.
        offers->MissOffer(kind);
        offers->RefreshOfferRoutine();
        Play("wait until screen is BONUS within 1.1");
        ASSERT_EQ(BonusScreen::instance->currentRewardedType, kind);
        // Taken before the claim, so the checks after it look at the claimed entry, whatever
        // CurrentOffer has become. The cast throws if the offer is not a customization.
        const auto& offer = dynamic_cast<const CustomizationOffer&>(*offers->CurrentOffer);
        Play("wait 1\ntap ClaimBonus\nwait until screen is GAME");
        EXPECT_TRUE(offer.GetItem()->UnlockedWithOffer());
        EXPECT_FALSE(offer.IsOfferable());
        Play(fmt::format("expect worn {} is {}", EnumName(kind), offer.GetItem()->uniqueName));
    }
}

TEST_F(Offers, AnAdvertClosedEarlyPaysNothingAndLeavesTheChoice) {
    Boot();
    Play("wait 5");
    Pop(RewardedType::SPEED);
    // With no ticket the claim goes to an advert. After the early close the power level must still
    // be 1 and the claim button must still work; only the advert watched to its end raises the
    // level to 4.
    Play(R"(wait 1
        tap ClaimBonus
        wait until ready AdvertClose
        tap AdvertClose
        wait 3
        expect power-level is 1
        tap ClaimBonus
        include steps/watch-advert.steps
        wait 4
        expect power-level is 4)");
}

TEST_F(Offers, ATicketInTheDialsFirstBandBuysOneNitroAndLocksTheDecline) {
    BootWithDial(1);
    const int before = CoinManager::instance->nos;
    Pop(RewardedType::NOS);
    // The short wait sets where the dial stands at the tap. It must still be in the first band,
    // where nitro is multiplied by 1; a later tap could land in a band that pays more.
    Play(R"(wait 0.35
        tap ClaimBonus
        expect disabled DeclineBonus
        wait until screen is GAME
        expect tickets is 0)");
    EXPECT_EQ(CoinManager::instance->nos, before + 1);
}

TEST_F(Offers, TheFirstBonusTakesNoTicketAndPaysFiveTimes) {
    // Boots without the seed and the racer steps that Boot plays, because the game's first bonus
    // must still lie ahead.
    Play(R"(write remote-config.json '{"bonusPopUp": "BonusPopUp_A"}')");
    Play("include steps/boot.steps");
    EventManager::instance->AddTicket(1);
    // Worked out before the claim, as the money already held plus five times the average. The
    // comparison leaves 0.01 for rounding in the doubles.
    const double expected = CoinManager::instance->money + 5 * BonusScreen::CalculateAverageMoney();
    Pop(RewardedType::INCOME);
    Play("wait 1\nexpect gone DeclineBonus\ntap ClaimBonus\nwait 5\nexpect tickets is 1");
    EXPECT_NEAR(CoinManager::instance->money, expected, 0.01);

    // The second bonus is an ordinary one, so the dial shows and the offer can be declined.
    Pop(RewardedType::INCOME);
    Play("wait 1\nexpect visible Dial/Face\nexpect ready DeclineBonus");
}

TEST_F(Offers, ClaimAllRewindsARunningBoostAndEndsWhenTheBoostsAreCut) {
    Boot(3);
    Play("wait until ready IncomeBoost/Button\nwait 1\ntap IncomeBoost/Button\nwait 10");
    Pop(RewardedType::SPEEDTIREINCOME);
    Play("wait 1\ntap ClaimBonus\nwait until screen is GAME\nwait 10");
    // The boost lasts 30 s. It had run for more than 10 s before the claim and runs for 10 s after
    // it, so 20 s left means that the claim set it back to full; without the rewind less than 10 s
    // would remain.
    EXPECT_NEAR(UIRewardedController::instance->income->Time(), 20, 0.2);
    EXPECT_TRUE(OfferControllerAB::Instance->TripleRewardStarted);

    // Switching the buttons off must end the boosts, and the triple reward must end with them
    // instead of staying marked as started.
    UIRewardedController::instance->SetRewardedButtonsActivity(false);
    EXPECT_FALSE(UIRewardedController::instance->IsAny2xRewActive());
    EXPECT_FALSE(OfferControllerAB::Instance->TripleRewardStarted);
}

TEST_F(Offers, AnEventCardUnlocksByTicketAndAdvertsAndThenStarts) {
    Boot(1);
    Play("wait 5");
    EventMapScreen::instance->SpawnLeagueItemUI(LeagueManager::instance->FindLeague(1));
    UIEventManager::instance->OpenEventMapScreen();
    // The only ticket pays for the first of three steps, so the label reads 1/3 and the next two
    // taps need adverts. After the second step the start button must still be shut; after the
    // third it can be tapped and league 1 is entered.
    Play(R"(wait 1
        tap EventCard/UnlockEvent
        wait 1
        expect text EventCard/UnlockEvent/Label is "1/3"
        tap EventCard/UnlockEvent
        include steps/watch-advert.steps
        expect not ready EventCard/StartEvent
        wait 5
        tap EventCard/UnlockEvent
        include steps/watch-advert.steps
        tap EventCard/StartEvent
        wait until screen is GAME)");
    EXPECT_EQ(LeagueManager::CurrentLeagueID(), 1);
}

}  // namespace
}  // namespace tarnline
