/*
 * Turns a press into the start of the game, in a fixed order: the game menu opens, the start of
 * the game is announced, and the tutorial begins last, if the settings put the player in its
 * group.
 */
#include "engine/ui/PointerHandler.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/util/Logger.h"
#include "game/screens/guide/JessicaTutorialManager.h"
#include "game/services/config/GeneralSettings.h"

namespace tarnline {

/// A press anywhere on it starts the game.
class TapToStartPanel : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent&) override {
        Logger::LogSuccess(this, "OnPointerDown -> Start Game!!!!");
        PlayGame();
        UIEventManager::instance->StartGame();
        if (GeneralSettings::Instance()->JessicaTutorialAB()) JessicaTutorialManager::OnStartTutorial();
    }

    static void PlayGame() { UIEventManager::instance->OpenGameMenu(); }
};

CONTENT_TYPE(TapToStartPanel);

}  // namespace tarnline
