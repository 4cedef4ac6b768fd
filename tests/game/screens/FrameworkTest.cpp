/*
 * Drives the UI hub in a small scene written as text and checks what the screens, the canvas
 * scaler and a sliding area make of it. The fixture opens the scene and runs one frame, and the
 * tests then change screens through the hub's static instance and read back the result. The hub
 * comes with the scene, so the scene has to be open first.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/UIEventManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

class ScreenFramework : public engine::EngineTest {
protected:
    ScreenFramework() {
        // Hidden, the area stands 1.5 times its width of 300 to the side, which is the 450 that
        // the tests expect; at rest it is at 0.
        OpenScene(R"(
- {name: Hub, components: {UIEventManager: {canvasScaler: /Canvas}}}
- name: Canvas
  rect: {}
  components: {Canvas: , CanvasScaler: }
  children:
    - {name: Shop, components: {UIScreen: {screenType: SHOP}}}
    - {name: Settled, active: false}
    - name: Side
      rect: {anchor: top-right, size: [300, 100]}
      components:
        Button:
        UIDynamicArea:
          activeScreens: [GAME, SHOP]
          hideAnchorMultiplier: 1.5
          checkInteractable: true
          interactableButtons: [.]
          onShowEvent: {call: object.SetActive, on: ../Settled, with: true})");
        Step();
    }

    static float X() { return Named<RectTransform>("Side")->AnchoredPosition().x; }
    static UIEventManager& Hub() { return *UIEventManager::instance; }
};

TEST_F(ScreenFramework, ScreensFollowTheHubWhichRemembersTheOneBefore) {
    EXPECT_EQ(Named<CanvasGroup>("Shop")->alpha, 0);
    Hub().OpenGameMenu();
    Hub().ChangeScreen(UIScreenType::SHOP);
    // Asking again for the open screen must not make SHOP its own predecessor, or the way back
    // would end there and not at GAME.
    Hub().ChangeScreen(UIScreenType::SHOP);
    Hub().OpenEventMapScreen();
    EXPECT_TRUE(Named<CanvasGroup>("Shop")->blocksRaycasts);
    Hub().BackToPrevMenu();
    EXPECT_EQ(Hub().GetCurrentScreen(), UIScreenType::GAME);
    EXPECT_FALSE(Named<CanvasGroup>("Shop")->blocksRaycasts);
}

TEST_F(ScreenFramework, ASquatScreenGetsMoreUnitsAcross) {
    // The units grow with width over height: 0.45 gives 800, 0.5625 gives 900.13 and 0.75 gives
    // 1015.36.
    for (const auto& [size, units] :
         {std::pair{engine::IVec2(1080, 1920), 900.13f}, {{1536, 2048}, 1015.36f}, {{1080, 2400}, 800}}) {
        Screen::SetSize(size);
        Step();
        EXPECT_NEAR(Named<CanvasScaler>("Canvas")->ReferenceResolution().x, units, 0.01f);
    }
}

TEST_F(ScreenFramework, AnAreaOvershootsSettlesAndStaysForItsOtherScreen) {
    Hub().OpenGameMenu();
    EXPECT_EQ(X(), 450);
    Step(20);
    // This is the overshoot, 20 units past the place of rest; the show event waits until the area
    // has settled.
    EXPECT_EQ(X(), -20);
    EXPECT_FALSE(Named("Settled")->IsActiveSelf());
    Step(7);
    EXPECT_TRUE(Named("Settled")->IsActiveSelf());

    Hub().ChangeScreen(UIScreenType::SHOP);
    // Both screens are in activeScreens, so the area does not slide between them.
    EXPECT_EQ(X(), 0);
    Hub().ClickRaceButton();
    // The button closes at once, while the slide away still takes its frames.
    EXPECT_FALSE(Named<Button>("Side")->interactable);
    Step(20);
    EXPECT_EQ(X(), 450);
}

TEST_F(ScreenFramework, AnAreaDucksForAMoveBetweenLeaguesAndATesterStaysAway) {
    Hub().OpenGameMenu();
    for (const bool tester : {false, true}) {
        Named<UIDynamicArea>("Side")->tester = tester;
        Hub().PlayLoadLeagueAnim();
        StepSeconds(0.4);
        EXPECT_EQ(X(), 450);
        StepSeconds(0.6);
        EXPECT_EQ(X(), tester ? 450 : 0);
    }
}

}  // namespace
}  // namespace tarnline
