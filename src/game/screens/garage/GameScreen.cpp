#include "game/screens/garage/GameScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/boot/SceneLoader.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/Logger.h"
#include "game/economy/flights/FlightPoints.h"
#include "game/economy/flights/UIDiamondPool.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/screens/framework/UIDynamicArea.h"
#include "game/screens/garage/BottomPanelController.h"
#include "game/screens/prompts/RateUsPanel.h"
#include "game/services/boosts/UIRewardedController.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {

CONTENT_TYPE(GameScreen);

void GameScreen::Describe(Fields& fields) {
    fields("raceButton", raceButton)("closeAreasRaceClick", closeAreasRaceClick)("raceCounterText", raceCounterText);
    fields("counterTextGroupDef", counterTextGroupDef)("counterTextGroupA", counterTextGroupA);
    fields("staminaGroupDef", staminaGroupDef)("staminaGroupA", staminaGroupA);
    fields("collectDiamondUIAnimation", collectDiamondUIAnimation)("diamondImageRect", diamondImageRect);
    fields("animationType", animationType)("speed", speed);
}

void GameScreen::Awake() {
    if (!instance) instance = this;
    raceButton->onClick.Add(this, &GameScreen::RaceButtonAction);
    raceButtonArea = raceButton->GetComponentInParent<UIDynamicArea>();
}

void GameScreen::OnEnable() {
    Listen(UIEventManager::OnChangeScreen, &GameScreen::OnChangeScreen);
    Listen(EventManager::OnLeagueLoaded, &GameScreen::CheckRaceButton);
    // The racing game has one mode, and the screen is the same in each.
    Listen(EventManager::OnGameModeChanged, [] {});
    Listen(EventManager::OnSceneLoaded, [this](Scenes scene) {
        if (scene == Scenes::DRIFT) ShowRaceCount();
    });
}

void GameScreen::Start() {
    const bool layoutA = GeneralSettings::Instance()->garageTunningButtonAB();
    staminaGroupA->SetActive(layoutA);
    staminaGroupDef->SetActive(!layoutA);
    counterTextGroupDef->SetActive(true);
    counterTextGroupA->SetActive(false);
}

void GameScreen::OnChangeScreen(UIScreenType screen) {
    if (screen != UIScreenType::GAME) return;
    CheckRaceButton();
    EventManager::instance->TriggerStaminaBar(StaminaState::Empty, 0);
}

bool GameScreen::IsDressing() {
    return BottomPanelController::Instance && BottomPanelController::Instance->isCustomizationShow;
}

// Mid-move the league id has changed but the car has not yet: the race would start with the wrong car. A button that is
// sliding away under the customization menu still takes a finger.
bool GameScreen::TakesARace() {
    return !(LeagueManager::instance && LeagueManager::instance->IsMoving()) && !IsDressing();
}

void GameScreen::RaceButtonAction() {
    if (!TakesARace()) return;
    SceneLoader::SceneLoadRequest(Scenes::DRAG);
    for (const Handle<UIDynamicArea>& area : closeAreasRaceClick) area->Hide();
    EventManager::instance->ChangeScene(Scenes::DRAG);
    UIEventManager::instance->ClickRaceButton();
}

void GameScreen::CheckRaceButton() {
    // The menu has put the button away, and brings it back when it is left. A race from the menu would come back to a
    // garage that still thinks it is dressing the car, with neither the menu nor the race button to leave by.
    if (IsDressing()) return;
    if (RateUsPanel::IsFirstTime() || UIRewardedController::instance->f1Active) {
        raceButtonArea->Initialize();
    } else {
        ShowRaceButton();
    }
}

void GameScreen::ShowRaceButton() {
    if (!raceButtonArea) return Logger::Error(raceButton, "UIDynamicArea is null");
    raceButtonArea->ShowImmediately();
}

void GameScreen::DoneButtonInteractable(bool interactable) {
    raceButton->interactable = interactable;
}

void GameScreen::ShowRaceCount() {
    raceCounterText->SetText(fmt::format("{}/{}", LeagueManager::RankedLevelProgressCount(),
                                         LeagueManager::instance->currentLeague->beatCarForNextLevel));
}

void GameScreen::CollectDiamond(Vec3 position) {
    if (collectDiamondUIAnimation) InstatiateUIImage(position);
}

void GameScreen::InstatiateUIImage(Vec3 position) {
    const Transform& layer = *UIDiamondPool::instance->activeParent;
    const Vec2 start = PointOverWorld(layer, position);
    const Vec2 end = PointOver(layer, *diamondImageRect);
    UIDiamondPool::instance->GetDiamondFromPool()->Init(start, start, end, animationType, speed, 0, 1);
}

}  // namespace tarnline
