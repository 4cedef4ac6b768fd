/*
 * Listens to the static events of both hubs and forwards each to the other side. Requests go from
 * UIEventManager to EventManager, except a restart, which goes to the scene manager; results and
 * totals come back as screens and counters. The handlers look up the hub instances when they run,
 * so those must exist by the time an event fires.
 */
#include "engine/scene/SceneManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"

namespace tarnline {

/// The bridge between the two hubs: requests of the interface become game events, and results become screens.
class EventAdapter : public Component {
    static UIEventManager& Screens() { return *UIEventManager::instance; }
    static EventManager& Game() { return *EventManager::instance; }

    void OnEnable() override {
        Listen(UIEventManager::OnLoadingComplete, [] {
            Screens().OpenMainMenu();
            Game().LoadingComplete();
        });
        Listen(UIEventManager::OnNextLevel, [] {
            // MAIN opens between the two game calls, so its listeners run after NextLevel and
            // before RestartGame.
            Game().NextLevel();
            Screens().ChangeScreen(UIScreenType::MAIN);
            Game().RestartGame();
        });
        Listen(UIEventManager::OnGameStart, [] { Game().StartGame(); });
        Listen(UIEventManager::OnGameRestart,
               [] { engine::SceneManager::LoadAsync(engine::SceneManager::ActiveName()); });
        Listen(UIEventManager::OnClickRaceButton, [] { Game().RaceButtonClicked(RewardedType::SPEED); });

        Listen(EventManager::OnLevelCompleted, [] { Screens().OpenWinMenu(); });
        Listen(EventManager::OnGameOver, [] { Screens().OpenFailMenu(); });
        Listen(EventManager::OnAddCoin, [](double coinCount, bool) { Screens().ChangeCoinCount(coinCount); });
        Listen(EventManager::OnLevelChanged, [](int newLevelID) { Screens().ChangeLevel(newLevelID); });
        Listen(EventManager::PublishTotalCoin, [](double totalCoin) { Screens().PublishTotalCoinCount(totalCoin); });
    }
};

CONTENT_TYPE(EventAdapter);

}  // namespace tarnline
