/*
 * Polls the pointer each frame and publishes it on PubSub. Two flags gate this: gameStarted, which
 * stays set once the game starts or GAME opens, and _isInteractable, which is read anew whenever a
 * league loads. While either is false nothing is published, not even a release.
 */
#include "game/core/input/CustomInputController.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/events/UIEventManager.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {
namespace {

/// The share of the screen's height that belongs to the buttons under the thumb.
constexpr double bottomBand = 0.3;

}  // namespace

CONTENT_TYPE(CustomInputController);

void CustomInputController::OnEnable() {
    Listen(EventManager::OnGameStart, [this] {
        if (!gameStarted) StartCoroutine(StartNextFrame());
    });
    Listen(EventManager::OnLeagueLoaded,
           [this] { _isInteractable = LeagueManager::instance->currentLeague->IsLeagueAvailable(); });
    Listen(UIEventManager::OnChangeScreen,
           [this](UIScreenType screen) { gameStarted |= screen == UIScreenType::GAME; });
}

Routine CustomInputController::StartNextFrame() {
    co_await NextFrame();
    gameStarted = true;
}

void CustomInputController::Update() {
    if (!gameStarted || !_isInteractable) return;
    const auto& pointer = Input::Pointer();
    if (pointer.pressed || pointer.held) {
        // On a screen 2000 high the band ends at 600: a press or hold at 599 is dropped, one at
        // 600 is published.
        const bool aboveBand = pointer.position.y >= static_cast<float>(bottomBand * Screen::Size().y);
        if (aboveBand) CreateEventArg(pointer.pressed, !pointer.pressed, false);
    } else if (pointer.released) {
        // A release is not tested against the band, so a press that slid down into it still ends.
        CreateEventArg(false, false, true);
    }
}

void CustomInputController::CreateEventArg(bool onMouseDown, bool onMouseHold, bool onMouseUp) {
    PubSub::Publish(InputEventArgs(onMouseDown, onMouseHold, onMouseUp));
}

}  // namespace tarnline
