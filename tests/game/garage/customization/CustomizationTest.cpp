/*
 * Checks the catalogues of car items and what a car wears from them, first in a running game and
 * at the end on content alone. In the game tests an item is previewed, selected and bought through
 * Equip, and the result is read from the catalogue, the stored ids or the car. MoveToLeague swaps
 * the car, after which references to the old car's parts no longer describe the current one. An
 * item's id is its place in its catalogue's list, and the worn id is stored per kind and league.
 */
#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/garage/customization/CustomizationManager.h"
#include "game/garage/customization/car/CustomizationApplier.h"
#include "game/garage/customization/car/MaterialCloner.h"
#include "game/garage/customization/car/NeonController.h"
#include "game/garage/customization/car/PaintController.h"
#include "game/garage/customization/car/SpoilerController.h"
#include "game/garage/customization/car/WheelController.h"
#include "game/garage/customization/catalogues/Catalogues.h"
#include "game/garage/customization/menu/CustomizationButton.h"
#include "game/garage/customization/stage/CustomizationEnviromentController.h"
#include "game/rewards/offers/OfferControllerAB.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

using enum CustomizationType;
// The catalogue tests loop over this list, so a kind that is left out of it goes unchecked.
constexpr CustomizationType kinds[] = {PAINT, WHEEL, SPOILER, NEON, WHEELCOLOR, CALIPER, WINDOW, TEXTURE};

class Customization : public GameTest {
protected:
    void SetUp() override { Play("seed LeagueSILVERAvKey 1\ninclude steps/rich-garage.steps"); }
    void BuyTunings() { Play("tap TuningTab\nwait 1\ninclude steps/buy-tunings.steps\ntap CloseTunings\nwait 1"); }

    // Loading a league goes on over several frames. Callers read currentCar or the worn items
    // straight afterwards, so this returns after the move has ended and a further second has
    // passed.
    void MoveToLeague(int id) {
        LeagueManager::instance->LoadSpecificLeague(id);
        WaitFor([] { return !LeagueManager::instance->IsMoving(); });
        driver.Wait(1);
    }

    // The order matters: BuyDummyItem takes no id and works on the item that SelectDummyItem has
    // just picked.
    static void Equip(CustomizationType kind, int id) {
        Catalogue::Of(kind)->SelectDummyItem(id, false);
        CustomizationManager::SelectItem(kind, id);
        Catalogue::Of(kind)->BuyDummyItem();
    }
};

TEST_F(Customization, EveryItemHasItsOwnKeyAndNoWinUnlocksTwo) {
    // Both sets span all the catalogues, so a paint and a wheel may not share a name, nor may one
    // league level unlock two items. insert and emplace report false for a duplicate.
    std::set<std::string> names;
    std::set<std::pair<Leagues, int>> wins;
    for (const CustomizationType kind : kinds) {
        for (const auto& item : Catalogue::Of(kind)->GetItemList()) {
            EXPECT_TRUE(names.insert(item->uniqueName).second) << item->uniqueName;
            if (item->unlockWin) EXPECT_TRUE(wins.emplace(item->unlockLeague, item->unlockLeagueLevel).second);
        }
    }
}

TEST_F(Customization, AnItemCallsItsUnlockHookOnlyWhenAStoredNoTurnsIntoAYes) {
    // The hook is const in the base type, so the list that records its calls has to be mutable.
    struct Watched : items::Colors {
        void UnlockItem(const std::string& name, bool select) const override { calls.emplace_back(name, select); }
        mutable std::vector<std::pair<std::string, bool>> calls;
    } item;
    item.uniqueName = "WatchedPaint";
    item.SetAvailable(true);
    EXPECT_TRUE(item.calls.empty()) << "nothing was stored, so nothing changed";
    // This stores a no. The next call turns it into a yes and reaches the hook with select as
    // true, and the one after finds a yes already there and stays silent.
    item.SetAvailable(false);
    item.SetAvailable(true, true);
    item.SetAvailable(true);
    EXPECT_EQ(item.calls, (std::vector<std::pair<std::string, bool>>{{"WatchedPaint", true}}));
    EXPECT_TRUE(item.Available());
}

TEST_F(Customization, ACatalogueKeepsItsLastAnswers) {
    Catalogue& paints = *Catalogue::Of(PAINT);
    // Both lists are filled with a single wrong entry first, so that a GetItemList that merely
    // appended to them would be caught.
    paints.Common = paints.Unlocked = {paints.DefaultItem()};
    const auto& list = paints.GetItemList();
    EXPECT_EQ(paints.Common, list);
    EXPECT_TRUE(paints.Unlocked.empty());

    // The getters below return the item and also leave it in a field, and both must agree on place
    // 2.
    Equip(PAINT, 2);
    EXPECT_EQ(paints.GetLatestItem(LeagueManager::CurrentLeagueID()), list[2]);
    EXPECT_EQ(paints._latestItem, list[2]);
    EXPECT_EQ(paints.CurrentItem(), list[2]);
    EXPECT_EQ(paints._currentItem, list[2]);

    // DefaultID is used as a place in the list. Resorting moves the car's own default to the end,
    // and the unchanged size shows that nothing is dropped or doubled.
    const int own = FindObjectOfType<PaintController>()->DefaultID;
    EXPECT_EQ(paints.ResortItems().back(), list[static_cast<size_t>(own)]);
    EXPECT_EQ(paints._resortedItems.size(), list.size());
}

TEST_F(Customization, TheCarsPartsKnowTheirCar) {
    const auto car = CustomizationManager::Instance->CurrentApplier;
    ASSERT_TRUE(car);
    EXPECT_EQ(car->GetComponentInChildren<VehiclePaint>()->CustomizationApplier(), car);
    EXPECT_EQ(car->NeonController->CustomizationApplier(), car);
    EXPECT_EQ(car->SpoilerController->CustomizationApplier(), car);
    EXPECT_EQ(car->WheelController->CustomizationApplier(), car);
}

TEST_F(Customization, AnItemWithNoConditionIsFreeOrOnOffer) {
    // Offers are gathered first. An item that is neither available nor has a hint gives the player
    // no way to get it unless one of these offers holds it.
    std::set<std::string> offered;
    for (const auto& offer : OfferControllerAB::Instance->CustomizationOffers()) {
        offered.insert(offer.GetItem()->uniqueName);
    }
    for (const CustomizationType kind : kinds) {
        for (const auto& item : Catalogue::Of(kind)->GetItemList()) {
            if (!item->available && item->UnlockHint().empty())
                EXPECT_THAT(offered, testing::Contains(item->uniqueName));
        }
    }
}

TEST_F(Customization, EveryLeagueWithTuningsHasAllTabsAndItsOwnDefaults) {
    for (const auto& league : LeagueManager::instance->allLeagues) {
        // A league without tunings has no tabs to check, and Event_Motor is left out although it
        // may have tunings.
        if (!league->QuestSettings() || league->League == Leagues::Event_Motor) continue;
        SCOPED_TRACE(league->LeagueName);
        league->SetIsLeagueAvailable(true);
        MoveToLeague(league->LeagueID);
        const auto tabs =
            CustomizationManager::Instance->GetCurrentLeagueCustomizationConnection().CustomizationQuestConnection;
        for (const CustomizationType kind : kinds) {
            const auto tab = std::ranges::find(tabs, kind, &CustomizationQuestConnection::Type);
            // This must stop the test, because the next line dereferences tab and the end iterator
            // points at nothing.
            ASSERT_NE(tab, tabs.end());
            EXPECT_TRUE(league->QuestSettings()->GetQuest(tab->ConnectedQuestID));
            EXPECT_EQ(Catalogue::Of(kind)->CurrentItem(), Catalogue::Of(kind)->GetLatestItem(league->LeagueID));
        }
    }
}

// One league's car is placed by one of its children, so a car whose children are reordered would stand off its floor.
TEST_F(Customization, InEveryLeagueTheStudioFloorLiesUnderTheMiddleOfTheWheels) {
    for (const auto& league : LeagueManager::instance->allLeagues) {
        if (league->LeagueID >= firstEventLeagueId) continue;
        SCOPED_TRACE(league->LeagueName);
        league->SetIsLeagueAvailable(true);
        MoveToLeague(league->LeagueID);
        // Adding a quarter of each position gives the mean, which is right for exactly four
        // wheels, hence the assertion on the count. Wheels at x = -1, -1, 3 and 3 add up to 1.
        // Height is left out of the comparison, since the floor lies below the wheel centres.
        Vec3 middle{0};
        const auto wheels = LeagueManager::instance->currentCar->GetComponentsInChildren<WheelHolder>();
        ASSERT_EQ(wheels.size(), 4u);
        for (const auto& wheel : wheels) middle += wheel->transform->Position() / 4.0f;

        CustomizationEnviromentController::Instance->SetEnviromentActivity(true);
        const Vec3 floor = GameObject::Find("Studio")->transform->Position();
        EXPECT_NEAR(floor.x, middle.x, 0.3f);
        EXPECT_NEAR(floor.z, middle.z, 0.3f);
        // The studio is put away before the loop goes on, so that the next league's floor is
        // placed afresh for its own car.
        CustomizationEnviromentController::Instance->SetEnviromentActivity(false);
    }
}

TEST_F(Customization, AnItemIsWonPastItsLevelOrByAnOfferAndStaysWon) {
    const auto& paints = ColorsSO::Instance()->GetItemList();
    const auto named = [&](const char* name) {
        // The result of find is dereferenced unchecked, so the name must be one in the paint
        // catalogue.
        return *std::ranges::find(paints, name, [](const auto& item) { return item->uniqueName; });
    };
    // The order of the levels is part of the test. Level 4 is not enough and 5 wins the paint; 0
    // comes last to show that a win outlasts a lower stored level.
    for (const auto& [level, available] : {std::pair(4, false), {5, true}, {0, true}}) {
        Prefs::SetInt("LeagueBRONZEKey", level);
        EXPECT_EQ(named("PaintBubblegum")->Available(), available) << level;
    }
    EXPECT_FALSE(named("PaintGold")->Available());
    named("PaintGold")->UnlockedViaOffer();
    EXPECT_TRUE(named("PaintGold")->Available());
}

TEST_F(Customization, AStoredIdOutOfRangeMeansTheLeaguesDefault) {
    BuyTunings();
    // The ids are seeded before a restart so that they are read as a saved game would be. Neither
    // 99 nor -3 is a place in its list, so the car must fall back to its league's items.
    Play(R"(seed Current_PAINT0 99
            seed Current_WHEEL0 -3
            restart
            include steps/boot.steps
            expect worn PAINT is PaintLagoon
            expect worn WHEEL is WheelSteelie)");
    // League 77 does not exist, so there is no default to fall back to: the answer is null, and it
    // is logged.
    EXPECT_FALSE(ColorsSO::Instance()->GetLatestItem(77));
    Play("expect logged 'LatestItem was null!'");
}

TEST_F(Customization, ASwappedCarKeepsNothingOfTheLastAndGetsItsOwnBack) {
    BuyTunings();
    // The caliper is changed so that the first car differs from the second by a choice of the
    // player's as well. It must be missing in league 1 and back again in league 0.
    Equip(CALIPER, 1);
    MoveToLeague(1);
    // The static pointer has to follow the swap, or later wheel changes would go to the car that
    // was left behind.
    EXPECT_EQ(WheelController::Instace->gameObject, LeagueManager::instance->currentCar.Get());
    Play(R"(expect worn PAINT is PaintMustard
            expect worn TEXTURE is DecalNone
            expect worn WHEELCOLOR is RimSilver
            expect worn WINDOW is WindowClear
            expect worn CALIPER is CaliperIron)");
    MoveToLeague(0);
    Play(R"(expect worn TEXTURE is DecalStripes
            expect worn WHEELCOLOR is RimGold
            expect worn WINDOW is WindowOcean
            expect worn CALIPER is CaliperRed
            expect not fitted Rust)");
}

TEST_F(Customization, AFullyDressedCarKeepsToItsDrawCalls) {
    BuyTunings();
    LeagueManager::instance->currentLeague->QuestSettings()->QuestCompleted(8);
    // Each material slot of a renderer counts as one draw call. With the neon counted here, the
    // car's own renderers may have 20 slots between them.
    int calls = 1;  // The neon.
    for (const auto& renderer : LeagueManager::instance->currentCar->GetComponentsInChildren<MeshRenderer>()) {
        calls += renderer->SlotCount();
    }
    EXPECT_LE(calls, 21);
}

TEST_F(Customization, ADecalBeforeThePaintTabLeavesTheBodyItsMaterial) {
    // The second league's car is used with its paint untouched. Applying a decal works on the
    // body's material too, and must not replace the PaintMustard that this car wears by default.
    MoveToLeague(1);
    Equip(TEXTURE, 1);
    Play("expect worn PAINT is PaintMustard");
}

TEST_F(Customization, ACarThatCannotShowAnItemStillStoresIt) {
    // The parts are removed one after the other: the paint is equipped with its controller present
    // but no cloner, and the decal with neither. The choice has to be stored in both cases, even
    // though nothing can be shown.
    Destroy(MaterialCloner::Instance);
    Equip(PAINT, 2);
    Destroy(FindObjectOfType<PaintController>());
    Equip(TEXTURE, 1);
    EXPECT_EQ(Prefs::GetInt("Current_PAINT0"), 2);
    EXPECT_EQ(Prefs::GetInt("Current_TEXTURE0"), 1);
}

TEST_F(Customization, ReopeningDuringTheReturnTurnKeepsTheCarOnItsStage) {
    // The drag turns the car away from its resting angle, so closing the menu has a turn to make
    // before the studio goes. The test needs that delay.
    Play("tap StyleTab\nwait 1.5\ndrag at 0.9 0.55 to at 0.2 0.55 over 0.5\nwait 0.5");
    EventManager::instance->CustomizationActivityChanged(false);
    driver.Wait(0.1);
    EXPECT_TRUE(GameObject::Find("Studio")) << "the turn takes longer";
    EventManager::instance->CustomizationActivityChanged(true);
    // Two seconds is longer than the turn back. If reopening did not cancel the pending close, its
    // end would take the studio away from under the open menu.
    driver.Wait(2);
    EXPECT_TRUE(GameObject::Find("Studio"));
    Play("tap LeaveCustomization\nwait 0.1");
    EXPECT_FALSE(GameObject::Find("Studio"));
}

TEST_F(Customization, TabsShareOneSetOfButtonsThoughTheMenuIsSwitchedOffBetween) {
    Play("tap StyleTab\nwait 1.5");
    const auto menu = GameObject::Find("CustomizationMenu");
    // Switching the menu off and on must not make it build a second set of buttons beside the
    // first.
    menu->SetActive(false);
    menu->SetActive(true);
    Play("tap NeonTab\nwait 0.1\ntap PaintTab");
    const size_t paints = ColorsSO::Instance()->GetItemList().size();
    EXPECT_EQ(FindObjectsOfType<CustomizationButton>().size(), paints);
    // Counting inactive objects too shows that the neon tab left no hidden buttons behind.
    EXPECT_EQ(FindObjectsOfType<CustomizationButton>(Search::IncludeInactive).size(), paints);
}

TEST_F(Customization, TheNeonTabComesBackAfterAnEventLeague) {
    // The event league comes first, so that the pass for league 0 has to bring back a tab that was
    // hidden.
    for (const int league : {firstEventLeagueId, 0}) {
        LeagueManager::SetCurrentLeagueID(league);
        EventManager::instance->LoadLeague();
        EXPECT_EQ(static_cast<bool>(GameObject::Find("NeonTab")), league == 0);
    }
}

TEST_F(Customization, TheBuyPanelShowsForAnItemNeverWornAndTheMenusDeveloperKeyGivesTickets) {
    // The group starts at alpha 0, so the 1 expected below must have been set by BuyItem.
    static const engine::Data widgets = engine::Data::Parse(R"(
        rect: {size: 10}
        components: {CanvasGroup: {alpha: 0}, BuyItem: {}}
    )",
                                                            "widgets");
    const auto panel = Instantiate(Resources::Template(widgets, "Widgets"))->GetComponent<CanvasGroup>();
    Equip(PAINT, 1);
    EXPECT_EQ(panel->alpha, 1);
    // Equip has previewed and bought the paint, and the panel is still showing after it. Selecting
    // the same paint again, now that it has been worn, is what hides it.
    ColorsSO::Instance()->SelectDummyItem(1, false);
    EXPECT_EQ(panel->alpha, 0);
    Play("key O\nwait 0.1\nexpect tickets is 100");
}

TEST_F(Customization, AToggleObjectHidesItsGroupFromSightAndTouch) {
    static const engine::Data widget = engine::Data::Parse(R"(
        rect: {size: 10}
        components:
          CanvasGroup: {}
          ToggleObject: {}
          Button: {onClick: {call: ToggleObject.CanvasHandler, on: ., with: false}}
    )",
                                                           "widget");
    // The button's click calls CanvasHandler with false on its own object. Alpha alone would leave
    // an invisible panel that still catches touches, so all three properties are checked.
    const auto panel = Instantiate(Resources::Template(widget, "Widget"))->GetComponent<CanvasGroup>();
    panel->GetComponent<Button>()->Click();
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_FALSE(panel->interactable);
    EXPECT_FALSE(panel->blocksRaycasts);
}

/// The catalogues and cars as content, with no game running.
class CustomizationContent : public engine::EngineTest {
protected:
    CustomizationContent() : EngineTest(engine::Files::BesideProgram()) {}

    // Mounts a prefab with a single component and loads it, which is when DefaultID is checked.
    // The doubled braces become single ones: for 3, car3.yaml holds "components:
    // {CustomizationDefault: {DefaultID: 3}}". Each id gets a prefab name of its own.
    static void LoadCar(int defaultId) {
        const std::string name = fmt::format("car{}", defaultId);
        Mount("content/prefabs/" + name + ".yaml",
              fmt::format("components: {{CustomizationDefault: {{DefaultID: {}}}}}", defaultId));
        Resources::LoadPrefab(name);
    }
};

// A car whose place is past one catalogue's defaults would throw each time that it asks for that default.
TEST_F(CustomizationContent, ACarsDefaultMustBeAPlaceInEveryCatalogue) {
    // DefaultID counts places among the defaults and is not one of their keys. Three entries give
    // places 0 to 2, so 2 is accepted although no key is 2, while 3, 10 and -1 are refused.
    Mount("content/resources/QB_CarSettings/CustomizationSettings/Windows.yaml", R"(
type: Windows
items: [{uniqueName: WindowClear, MainSprite: items/glass, available: true}]
defaults: {0: WindowClear, 1: WindowClear, 100: WindowClear})");
    EXPECT_NO_THROW(LoadCar(2));
    for (const int refused : {3, 10, -1}) {
        EXPECT_THAT([&] { LoadCar(refused); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("DefaultID")))
            << refused;
    }
}

}  // namespace
}  // namespace tarnline
