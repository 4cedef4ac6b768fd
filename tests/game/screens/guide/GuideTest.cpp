#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/upgrades/UpgradeSettings.h"
#include "game/screens/guide/JessicaDialogScreen.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/screens/guide/Step7.h"
#include "game/screens/guide/TutorialButtonDefinerBase.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class Guide : public GameTest {
protected:
    /// `groups` are further members of the remote configuration, each with a comma in front.
    void ResumeAt(int step, int money, const std::string& groups = {}) {
        constexpr int offerStep = 4;
        Play(R"(write remote-config.json '{"jessica_tutorial": "JessicaTutorial_A")" + groups + "}'");
        Play(fmt::format(R"(seed JTutorialStepIndex {}
                            seed MyFirstTime {:d}
                            seed GameState "<GameState><moneyPrefSave>{}</moneyPrefSave></GameState>"
                            include steps/boot.steps)",
                         step, step > offerStep, money));
    }
};

class GuideHooks : public engine::EngineTest {};

// Every pulsing hook ends its pulse and moves the guide on when clicked, but only the race button's leaves itself on
// the button, with its highlight, until its step ends.
TEST_F(GuideHooks, TheRaceButtonsHookIsTakenOffByTheEndOfItsStepAndNotByItsClick) {
    OpenScene(R"(
- name: Hub
  rect: {}
  components: {Canvas: }
  children:
    - name: Race
      rect: {size: 100}
      components: {Image: , Button: , RaceButtonActions: {rectTransform: ., _tutorialHighlight: ./Glow}}
      children: [{name: Glow, rect: {}, components: {TutorialHighlight: }}]
    - name: Power
      rect: {size: 100}
      components: {Image: , Button: , PowerUpgradeButtonActions: {rectTransform: ., _tutorialHighlight: ./Glow}}
      children: [{name: Glow, rect: {}, components: {TutorialHighlight: }}])");
    int nextSteps = 0;
    Named<Button>("Race")->Listen(JessicaTutorialManager::TriggerNextStepEvent, [&] { ++nextSteps; });

    for (const auto& [name, staysOn] : {std::pair{"Race", true}, {"Power", false}}) {
        SCOPED_TRACE(name);
        const auto hook = Named<TutorialButtonDefinerBase>(name);
        const auto button = Named<Button>(name);
        const auto glow = button->transform->Find("Glow")->gameObject;
        hook->OnActivate();
        hook->ButtonHighlightAction();
        StepSeconds(0.3);
        ASSERT_GT(button->transform->LocalScale().x, 1);

        nextSteps = 0;
        button->Click();
        EXPECT_EQ(nextSteps, 1);
        EXPECT_EQ(button->transform->LocalScale(), Vec3(1));
        EXPECT_EQ(glow->IsActiveSelf(), staysOn);
        button->Click();
        EXPECT_EQ(nextSteps, staysOn ? 2 : 1);

        // As the step's end does.
        hook->OnDeactivate();
        button->Click();
        EXPECT_EQ(nextSteps, staysOn ? 2 : 1);
        EXPECT_FALSE(glow->IsActiveSelf());
    }
}

TEST(GuideTyping, NeverStopsInsideATagOrALetter) {
    EXPECT_EQ(TypedPart("a<b>éc</b>", 0), "");
    EXPECT_EQ(TypedPart("a<b>éc</b>", 0.5f), "a<b>é");
    EXPECT_EQ(TypedPart("a<b>éc</b>", 1), "a<b>éc</b>");
}

TEST_F(Guide, AnIndexPastTheLastStepCountsAsCompleted) {
    ResumeAt(8, 0);
    Play(R"(expect stored JTutorialCompleted is 1
            expect gone GuideBackdrop
            expect ready TuningTab)");
}

TEST_F(Guide, TheFirstCoinsCannotBeSpentOnAnythingButTheTuning) {
    ResumeAt(0, 0);
    EventManager::instance->AddCoin(60, false);
    Play("wait 0.1\nexpect disabled PowerCard\nexpect disabled StyleTab\nexpect disabled ShopButton");
}

TEST_F(Guide, UnlockingLeavesACardThatIsTooDearClosed) {
    ResumeAt(4, 0);
    JessicaTutorialManager::OnTriggerNextStep();
    Play("expect stored JTutorialStepIndex is 5\nexpect disabled PowerCard\nexpect ready ShopButton");
}

TEST_F(Guide, ResumedAtHerPraiseSheLeavesTheBuyButtonOnItsCard) {
    Play("seed intermediaryStep3Runing 1");
    ResumeAt(3, 100);
    Play(R"(tap at 0.5 0.6
            wait until stored JTutorialStepIndex is 4 within 1
            expect stored intermediaryStep3Runing is 0)");
    EXPECT_TRUE(GameObject::Find("Tuning0")->transform->Find("Controls/BuyTuning"));
}

TEST_F(Guide, LeadsThroughTheDialAndTheCardsOnTheTray) {
    ResumeAt(4, 0, R"(, "bonusPopUp": "BonusPopUp_A", "garage_tuning": "GarageTuning_A")");
    Play(R"(drift-until visible DialBonusScreen/ClaimBonus
            wait until ready ClaimBonus
            tap ClaimBonus
            expect stored JTutorialStepIndex is 5
            drift-until ready Lifted/PowerCardA
            tap Lifted/PowerCardA
            expect power-level is 2
            wait until ready Lifted/RaceButton)");
}

TEST_F(Guide, WaitsForThePriceOfTheUpgradeAndNotForAnAdvert) {
    ResumeAt(5, 0);
    for (int level = 0; level < 5; ++level) UpgradeSettings::Upgrade(UpgradeTypes::Power);
    Play("seed LeagueBRONZEKey 5");
    EventManager::instance->InitButtons();
    Play("wait 2\nexpect visible PowerCard/Advert\nexpect gone GuideBackdrop");
    EventManager::instance->AddCoin(UpgradeSettings::GetData().powerUpgrade.cost, false);
    Play("wait until ready Lifted/PowerCard within 1");
}

TEST_F(Guide, LiftsNoCardFromBehindAnOpenMenu) {
    ResumeAt(5, 0);
    Play("tap TuningTab\nwait 1");
    EventManager::instance->AddCoin(500, false);
    Play(R"(wait 2
            expect gone GuideBackdrop
            tap CloseTunings
            wait until ready Lifted/PowerCard within 2)");
}

TEST_F(Guide, ARaceStartedBeforeSheAsksForItLeavesTheButtonInReach) {
    ResumeAt(5, 500);
    Play(R"(wait until ready Lifted/PowerCard
            tap Lifted/PowerCard
            wait until ready RaceButton
            tap RaceButton
            expect stored JTutorialStepIndex is 6
            drive green
            wait until ready WinNoThanks
            tap WinNoThanks
            wait until ready Lifted/RaceButton)");
}

TEST_F(Guide, TheFormulaCarThatComesFreeDuringARaceWaitsInTheGarage) {
    ResumeAt(7, 500);
    Play("wait until ready RaceButton\ntap RaceButton\nwait until screen is DRAG\nwait 1");
    Step7::StartExternalStep();
    Play(R"(wait 1
            expect gone GuideBackdrop
            drive green
            wait until ready WinNoThanks
            tap WinNoThanks
            wait until visible Lifted/Ready within 60
            tap Lifted/Button
            expect stored JTutorialCompleted is 1)");
}

// The style tab opens its menu in the moment that a step lifts its button: the formula car's button is put away, and
// the race button refuses a race while the car is dressed. Lifted then, the car's button could not be pressed, with the
// way out of the menu under the backdrop, and the race button would end its step with no race. Whichever frame the tab
// is tapped in, a button is lifted only where a press does what she asks.
TEST_F(Guide, LiftsAButtonOnlyWhereAPressDoesWhatSheAsks) {
    struct Case {
        int step;
        /// Waits for a moment shortly before she lifts the button; the tab is tried from then on, a frame later each
        /// time.
        std::function<void()> awaitMoment;
        int frames;
        std::string button, done;
    };
    const auto shielded = [] {
        return engine::Interface::IsShown(*engine::GameObject::Find("GuideBackdrop", engine::Search::IncludeInactive));
    };
    const std::vector<Case> cases = {
        {7, [this] { Play("wait until visible FormulaCar/Offer/Button/Ready within 60"); }, 9, "Lifted/Button",
         "stored JTutorialCompleted is 1"},
        // She lifts the race button a moment after the title's tap, once it has come in; the sweep checks that it spans
        // that moment.
        {6, [] {}, 9, "Lifted/RaceButton", "scene is DRAG"},
    };
    for (const Case& c : cases) {
        // The frames tried must span the lift: the tab is tapped in the first, and shielded in the last.
        int tapped = 0, lifted = 0;
        for (int frames = 0; frames < c.frames; ++frames) {
            SCOPED_TRACE(fmt::format("{}: the style tab tapped {} frames after the moment", c.button, frames));
            try {
                // The store lives on from the last turn, in which the guide went on.
                Play("seed JTutorialCompleted 0\nseed JT_Step7 0");
                ResumeAt(c.step, 500);
                c.awaitMoment();
                driver.Wait(frames / static_cast<double>(engine::Time::framesPerSecond));
                // Once she has lifted the button, the backdrop shields the tab.
                if (shielded()) {
                    ++lifted;
                } else {
                    ++tapped;
                    Play("tap StyleTab");
                }
                Play("wait 1");
                Play(shielded() ? "expect ready " + c.button : "tap LeaveCustomization");
                Play(fmt::format("wait until ready {} within 30\ntap {}\nwait until {}", c.button, c.button, c.done));
            } catch (const drive::Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
            driver.Quit();
        }
        EXPECT_GT(tapped, 0) << c.button;
        EXPECT_GT(lifted, 0) << c.button;
    }
}

// Whatever has moved the tunings away in the moment before she lifts the rust's buy button, she brings it back first:
// lifted where it was, off the screen or with its menu gone, it could never be pressed.
TEST_F(Guide, BringsTheRustIntoViewBeforeLiftingItsButton) {
    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"the row at its far end",
         [] {
             dynamic_cast<RectTransform*>(GameObject::Find("TuningRow")->transform)->SetAnchoredPosition({-4000, 0});
         }},
        {"a return from the settings", [] {
             UIEventManager::instance->OpenSettingsPanel();
             UIEventManager::instance->OpenGameMenu();
         }}};
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        Play(R"(write remote-config.json '{"jessica_tutorial": "JessicaTutorial_A"}'
                seed JTutorialStepIndex 3
                seed GameState "<GameState><moneyPrefSave>100</moneyPrefSave></GameState>"
                skip-guide
                start
                wait until ready StartScreen
                tap StartScreen
                wait 0.25)");
        move();
        Play("wait 1.5\nexpect ready Lifted/BuyTuning");
        driver.Quit();
    }
}

// A lifted button keeps its place on the screen, and a new size of the screen moves its home away from it: on a
// shorter screen it would lie below the bottom, out of reach, with the backdrop over all else.
TEST_F(Guide, AButtonSheHasLiftedStaysInReachWhenTheScreenChangesSize) {
    struct Case {
        int step;
        std::string button;
        std::string done;
    };
    for (const Case& c : {Case{2, "Lifted/TuningTab", "JTutorialStepIndex is 3"},
                          Case{3, "Lifted/BuyTuning", "intermediaryStep3Runing is 1"},
                          Case{5, "Lifted/PowerCard", "JTutorialStepIndex is 6"}}) {
        SCOPED_TRACE(c.button);
        ResumeAt(c.step, 500);
        Play(fmt::format(R"(wait until ready {0} within 3
                            size 540x960
                            wait 1
                            expect ready {0}
                            size 1080x2400
                            wait 1
                            tap {0}
                            expect stored {1})",
                         c.button, c.done));
        driver.Quit();
        driver.SetScreenSize(Screen::defaultSize);
    }
}

// A guide that is resumed at the rust with the rust gone, as after a restart in another league, cannot lift a buy
// button that the fitted tuning no longer has: she praises the repair instead, and the garage is no longer held.
TEST_F(Guide, ResumedAtATuningThatIsFittedAlreadySheGoesOnToHerPraise) {
    ResumeAt(8, 500);
    Play(R"(tap TuningTab
            wait until ready Tuning0/BuyTuning within 2
            tap Tuning0/BuyTuning
            wait 1
            seed JTutorialStepIndex 3
            seed JTutorialCompleted 0
            restart
            include steps/boot.steps
            wait 2
            tap at 0.5 0.6
            wait until stored JTutorialStepIndex >= 4 within 2)");
}

}  // namespace
}  // namespace tarnline
