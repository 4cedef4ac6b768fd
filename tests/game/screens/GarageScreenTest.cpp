/*
 * Plays the garage in the whole game through scripted steps and checks its race button, tabs,
 * upgrade cards, settings and prompts. Scripts tap and wait as a player would, while direct calls
 * to the managers set up states or events that a tap can't easily bring about. Both act on the
 * same running game, so their order matters, and the waits give slides and scene changes time to
 * end.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/garage/GameScreen.h"
#include "game/screens/prompts/NotificationController.h"
#include "game/screens/prompts/NotificationScreen.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/developer/DebugConsole.h"
#include "support/GameTest.h"

namespace tarnline {
namespace {

class GarageScreen : public GameTest {
protected:
    // The flag seeded before the boot is the one that the first session's test finds stored once
    // its review routine is over, so these tests start beyond that session. Waiting for the race
    // button makes sure that the garage has come in.
    void SetUp() override { Play("seed MyFirstTime 1\ninclude steps/boot.steps\nwait until ready RaceButton\nwait 1"); }
};

using FirstSession = GameTest;

TEST_F(FirstSession, EndsWithAReviewAndLetsTheRaceButtonIn) {
    Play("include steps/boot.steps");
    RateUsPanel::instance->StartRateUsRoutine();
    // The review has to fall between 2.9 and 3.9 seconds after the start of the routine, and the
    // race button stays away until then.
    Play(R"(wait 2.9
            expect gone RaceButton
            expect not file events.jsonl contains review
            wait 1
            expect file events.jsonl contains review
            expect stored MyFirstTime is 1
            expect ready RaceButton)");
}

TEST_F(GarageScreen, TheStaminaBarWearsTheBoostsLookOnlyBetweenItsStartAndItsEnd) {
    const auto fill = GameObject::Find("Gauges")->transform->Find("Heat/Bar/Fill")->GetComponent<Image>();
    // Reads the fill in the same frame as the event, so the bar has to follow at once and not by
    // an animation.
    const auto fillAfterEmptying = [fill](float to) {
        EventManager::instance->TriggerStaminaBar(StaminaState::Empty, to);
        return fill->fillAmount;
    };
    // An end without a start must leave the bar as it was, still following the stamina down to
    // 0.25.
    EventManager::instance->EndReward(RewardedType::TIRE);
    EXPECT_EQ(fillAfterEmptying(0.25f), 0.25f);

    EventManager::instance->StartReward(RewardedType::TIRE);
    // The second start is deliberate: starts are not counted, so the single end below has to take
    // the boost's look off again.
    EventManager::instance->StartReward(RewardedType::TIRE);
    const Color boosted = fill->color;
    // While boosted the bar stays full, whatever amount the event carries.
    EXPECT_EQ(fillAfterEmptying(0.25f), 1);
    EXPECT_EQ(fill->color, boosted);

    EventManager::instance->EndReward(RewardedType::TIRE);
    EXPECT_NE(fill->color, boosted);
    EXPECT_EQ(fillAfterEmptying(0.5f), 0.5f);
}

TEST_F(GarageScreen, TheRaceButtonWaitsForAMoveToEnd) {
    LeagueManager::instance->FindLeague(1)->SetIsLeagueAvailable(true);
    LeagueManager::instance->NextLeague();
    // Without a move under way the refused press below would prove nothing.
    ASSERT_TRUE(LeagueManager::instance->IsMoving());
    GameScreen::instance->RaceButtonAction();
    // The early press is dropped and not kept for later: the scene is still DRIFT three seconds
    // on, and it takes a new tap to start the race.
    Play("expect screen is GAME\nwait 3\nexpect scene is DRIFT\ntap RaceButton");
    Play("wait 1.9\nexpect scene is DRAG\nexpect visible RaceLoadingScreen\nwait 0.3\nexpect gone RaceLoadingScreen");
}

TEST_F(GarageScreen, ItCopesWithARaceButtonThatTheGuideHasLifted) {
    // Puts the button under another parent, as a lift by the guide does, so that closing the
    // settings can't count on finding it in its usual place.
    GameScreen::instance->raceButton->transform->SetParent(GameScreen::instance->transform);
    Play("tap SettingsButton\nwait 0.5\ntap CloseSettings\nwait 1\nexpect ready RaceButton");
}

TEST_F(GarageScreen, APressOnThePadClosesTheTuningsUnlessTheGuideHoldsThem) {
    Play("tap TuningTab\nwait 0.6\nexpect visible Tuning0\nexpect gone PowerCard");
    BottomPanelController::Instance->jessicaTutorialActive = true;
    // The same press at the same point is tried with the flag on and off, so the flag alone
    // decides whether the tunings close.
    Play("tap at 0.5 0.55\nwait 0.6\nexpect visible Tuning0");
    BottomPanelController::Instance->jessicaTutorialActive = false;
    Play("tap at 0.5 0.55\nwait 0.6\nexpect gone Tuning0\nexpect visible PowerCard");
}

TEST_F(GarageScreen, CustomizationClearsItsBadgeAndStaysInFrontAfterAnotherScreen) {
    // The badge has to outlast the restart, which shows that it is read from the store and not
    // kept in memory.
    BottomPanelController::Instance->SetCustomizationButtonNotifierActivityData(true);
    Play(R"(restart
            include steps/boot.steps
            wait until visible StyleTab/Attention
            wait 1
            tap StyleTab
            wait 1
            expect stored CustomizaitonButtonNotifierActivity is 0
            tap SettingsButton
            wait 0.5
            tap CloseSettings
            wait 1
            expect not ready RaceButton
            expect gone PowerCard
            expect gone LeagueBar
            tap LeaveCustomization
            wait 1.5
            expect ready RaceButton
            expect visible LeagueBar
            expect gone StyleTab/Attention)");
}

TEST_F(GarageScreen, AnUpgradeForAnAdvertCostsNoMoney) {
    // Four levels of stamina, 38 + 41.8 + 45.98 + 50.58, and not enough left for power.
    EventManager::instance->AddCoin(177, false);
    // The level starts at 1, so four taps lead to 5. Of the 177 coins 0.64 are left, and that
    // remainder is what the advert must not touch.
    Play("repeat 4 tap StaminaCard\nexpect stamina-level is 5\nremember money as left");
    Play("expect disabled PowerCard\nexpect visible StaminaCard/Advert");
    EventManager::instance->AddTicket(1);
    // With a ticket in hand the card is disabled instead of offering its advert, so the ticket is
    // taken away again before the tap.
    Play("expect disabled StaminaCard");
    EventManager::instance->AddTicket(-1);
    Play("tap StaminaCard\ninclude steps/watch-advert.steps\nexpect stamina-level is 6\nexpect money is $left");
}

TEST_F(GarageScreen, TheSoundSwitchFollowsTheDevicesMuteSwitch) {
    UIEventManager::instance->SoundStateChange(false);
    EXPECT_EQ(AudioListener::Volume(), 0);
    // A single tap has to turn the sound on. Had the switch missed the mute made outside it, the
    // tap would mute once more and the volume would stay at 0.
    Play("tap SettingsButton\nwait 0.5\ntap SoundSwitch");
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(GarageScreen, TheFifthPressOnTheLogoOpensTheDebugConsole) {
    Play("tap SettingsButton\nwait 0.5\nrepeat 4 tap DeveloperButton");
    // Checked after four presses as well, so that a console which opens too early fails the test.
    EXPECT_FALSE(DebugConsole::Instance().IsInitialized());
    Play("tap DeveloperButton");
    EXPECT_TRUE(DebugConsole::Instance().IsInitialized());
}

TEST_F(GarageScreen, TheNotificationStepPaysItsNitroOnceAfterTheTutorial) {
    Play("seed Tutorial_New 1\ntap RaceButton\nwait until nitro is 3\nexpect stored AlreadyAskedNotif is 1");
    // Both ways of opening the panel are tried again after the payment; a second one would lift
    // the nitro above 3.
    NotificationScreen::instance->ActivatePanel();
    NotificationScreen::instance->AlternatifActivatePanel();
    Play("wait 2\nexpect nitro is 3");
}

TEST_F(GarageScreen, TheReminderIsSetForThisEvening) {
    NotificationController::Instance->SendNotificationAndroid();
    Play(R"(wait 1
            expect file events.jsonl contains "Your tires are cold and ready!"
            expect file events.jsonl contains "20:15:00")");
}

// A league that loads while the car is being dressed, as when the bar is still in reach as the menu slides in, must not
// bring the race button over the menu: a race from there came back to a garage that was neither dressing nor racing.
TEST_F(GarageScreen, ALeagueLoadedWhileDressingKeepsTheRaceButtonAwayUntilTheMenuIsLeft) {
    Play("seed LeagueSILVERAvKey 1\ntap StyleTab\nwait until ready LeaveCustomization within 3");
    // Called directly, since the bar may be out of a tap's reach by now. The three seconds that
    // follow outlast the move, as in the test of the race button that waits for one.
    LeagueManager::instance->NextLeague();
    Play(R"(wait 3
            expect not ready RaceButton
            expect ready LeaveCustomization
            tap LeaveCustomization
            wait until ready RaceButton within 3)");
}

// The race button slides away as the menu comes in, and a finger can still catch it on the way.
TEST_F(GarageScreen, TheRaceButtonCaughtAsTheMenuOpensStartsNoRace) {
    // Nothing is waited for between the two taps, so the second meets the button on its way out.
    // Two seconds are enough to show a race that did start, as DRAG is loaded 1.9 seconds after a
    // tap that counts.
    Play(R"(tap StyleTab
            tap RaceButton
            wait 2
            expect screen is GAME
            expect scene is DRIFT
            tap LeaveCustomization
            wait until ready RaceButton within 3)");
}

}  // namespace
}  // namespace tarnline
