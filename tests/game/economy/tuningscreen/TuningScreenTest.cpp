/*
 * Plays scripted steps against a running game and mixes them with direct calls on its buttons and
 * events, to check how tunings are paid for, refused, switched and shown on the car. SetUp opens
 * the tuning tab with 12000 money in the wallet, and the tests reach a card's buttons through
 * Control. Cards further down need ScrollBy before a scripted tap. Outcomes are read from the
 * screen, the wallet, the stored values, the event log and the league's QuestSettings.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/tunings/QuestSettings.h"
#include "game/economy/tuningscreen/QuestUIController.h"
#include "game/economy/tuningscreen/ToggleButton.h"
#include "game/services/boosts/UIRewardedButton.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class TuningScreen : public GameTest {
protected:
    void SetUp() override { Play("include steps/rich-garage.steps\ntap TuningTab\nwait 1"); }
    void ScrollBy(int steps) {
        while (steps-- > 0) Play("include steps/scroll-tunings.steps");
    }

    // Dereferences without a check, so the current league must have tunings. The test that walks
    // over all leagues tests the pointer itself, because a league may have none.
    static const QuestSettings& Tunings() { return *LeagueManager::instance->currentLeague->QuestSettings(); }
    // Control(3, "BuyTuning") finds the object Tuning3 and then its descendant Controls/BuyTuning.
    // The card is used at once, so it must exist.
    static Handle<Transform> Control(int tuning, const std::string& name) {
        return GameObject::Find(fmt::format("Tuning{}", tuning))->transform->Find("Controls/" + name);
    }
};

TEST_F(TuningScreen, HasACardForEveryTuningOfEveryLeague) {
    for (const auto& league : LeagueManager::instance->allLeagues) {
        if (!league->QuestSettings()) continue;
        // The screen may have spare cards, but a league with more tunings than cards would leave
        // some out of reach.
        EXPECT_LE(league->QuestSettings()->InitialQuests.size(),
                  FindObjectOfType<QuestUIController>()->questTabs.size());
    }
}

TEST_F(TuningScreen, AChainedTuningRefusesEveryPaymentUntilItsPredecessorIsBought) {
    ScrollBy(1);
    EventManager::instance->AddCoin(1, false);
    EXPECT_FALSE(Control(3, "BuyTuning")->GetComponent<Button>()->interactable);
    Control(3, "BuyTuning")->GetComponent<Button>()->Click();
    // Both handlers are called directly, past whatever the button shows, so the refusal has to
    // hold in the handlers too.
    UIRewardedButton& free = *Control(3, "FreeTuning")->GetComponent<UIRewardedButton>();
    free.OnButtonClicked();
    free.OnRewardedButtonClicked(true);
    EXPECT_FALSE(Tunings().IsQuestCompleted(3));
    Play(R"(expect money is 12001
            expect visible Tuning3/Locked
            tap Tuning2/BuyTuning
            tap Tuning3/BuyTuning
            expect money is 11001)");
}

TEST_F(TuningScreen, AsksTheWalletAndNotTheTotalThatWasPublished) {
    // 12000 - 11901 leaves 99 in the wallet, while the next line announces a million without
    // paying it in. A button that believed the announcement would be enabled, and the click would
    // change the 99.
    EventManager::instance->AddCoin(-11901, false);
    EventManager::instance->PublishTotalCoinCount(1e6);
    Play("expect disabled Tuning0/BuyTuning");
    Control(0, "BuyTuning")->GetComponent<Button>()->Click();
    Play("expect money is 99");
}

TEST_F(TuningScreen, MoneyCannotBeSpentOnATuningThatATicketIsPayingFor) {
    ScrollBy(3);
    EventManager::instance->AddTicket(1);
    Play("tap Tuning7/FreeTuning");
    // The coin changes the wallet while the ticket's payment is still under way. The buy button
    // has to stay disabled through that, and the final 12001 shows that no money went on top of
    // the ticket.
    EventManager::instance->AddCoin(1, false);
    Play(R"(expect disabled Tuning7/BuyTuning
            wait until visible Tuning7/Fitted
            expect money is 12001
            expect tickets is 0
            expect not file events.jsonl contains rw_quest)");
    EXPECT_EQ(Tunings().factors->Income(), Tunings().GetQuest(7)->effectValue);
}

TEST_F(TuningScreen, AnAdvertPaysForATuning) {
    ScrollBy(3);
    Play(R"(wait 5
            tap Tuning7/FreeTuning
            include steps/watch-advert.steps
            wait until visible Tuning7/Fitted
            expect money is 12000
            expect file events.jsonl contains rw_quest1)");
}

TEST_F(TuningScreen, ASwitchedOffPartStaysOffAfterARestart) {
    ScrollBy(1);
    // After the restart the skirts are checked before the tuning tab is opened, so the stored 0
    // must reach the car without help from the screen. The last tap shows that the switch still
    // works from its restored state.
    Play(R"(tap Tuning2/BuyTuning
            expect fitted Skirts
            wait 0.1
            tap Tuning2/TuningSwitch
            expect not fitted Skirts
            expect text Tuning2/TuningSwitch is OFF
            expect stored QuesToggle2BronzeQuests is 0
            restart
            include steps/boot.steps
            expect not fitted Skirts
            tap TuningTab
            wait 1
            include steps/scroll-tunings.steps
            tap Tuning2/TuningSwitch
            expect fitted Skirts)");
}

TEST_F(TuningScreen, ASwitchKnowsItsTuningAndWhatItSentLast) {
    ScrollBy(1);
    const auto switchOf = [](int tuning) { return Control(tuning, "TuningSwitch")->GetComponent<ToggleButton>(); };
    EXPECT_EQ(switchOf(0)->questID, 0);
    EXPECT_EQ(switchOf(0)->toggleOnID, -1) << "the first tuning has no switch";
    EXPECT_EQ(switchOf(2)->toggleCurrentID, -1) << "nothing is sent before the tuning is bought";
    Play("tap Tuning2/BuyTuning\nwait 0.1\ntap Tuning2/TuningSwitch");
    EXPECT_EQ(switchOf(2)->questID, 2);
    EXPECT_EQ(switchOf(2)->toggleCurrentID, Tunings().GetQuest(2)->toggleOffID);
}

TEST_F(TuningScreen, DefinersChangeTheSlotsThatExistAndLeaveWithTheirCar) {
    // materialIds and targetMaterials pair up by position. Ids -1 and 9 name no slot and are
    // passed over, id 2 gets tyre, and id 1 is fourth in a list with three materials, so slot 1
    // keeps trim.
    static const engine::Data car = engine::Data::Parse(R"(
        model: cars/brick
        components:
          QD_MaterialArrayChanger:
            quests:
              - {questID: 1, targetMeshRenderer: .//Body, materialIds: [-1, 9, 2, 1], targetMaterials: [rim, rim, tyre]}
          MaterialChanger:
            {_meshRenderer: [.//Scoop], windowMeshes: [.//Windows], clearMatID: 0, clearMaterial: caliper, windowClear: rim}
    )",
                                                        "car");
    const auto copy = Instantiate(Resources::Template(car, "Car"));
    const auto material = [&](const std::string& part, int slot) {
        return copy->transform->Find("Skeleton/Chassis/" + part)->GetComponent<MeshRenderer>()->SharedMaterial(slot);
    };

    EventManager::instance->SetQuestStatus(1);
    EXPECT_EQ(material("Body", 1)->Name(), "trim");
    EXPECT_EQ(material("Body", 2)->Name(), "tyre");
    EXPECT_EQ(material("Windows", 0)->Name(), "glass") << "its tuning is not completed";
    Play("tap Tuning0/BuyTuning");
    EXPECT_EQ(material("Windows", 0)->Name(), "rim");
    EXPECT_EQ(material("Parts/Scoop", 0)->color, Resources::Load<Material>("caliper")->color);

    // The purchase comes after the car is gone, so a definer still subscribed to the event would
    // be called for a destroyed car.
    Destroy(copy);
    Play("tap Tuning1/BuyTuning");
}

}  // namespace
}  // namespace tarnline
