/*
 * Decides the race at the finish line. Cars are listed in the order in which they cross, and the
 * player's crossing ends the level and starts the routine for a win or a loss, depending on who is
 * first in the list. Both routines fade the sound, pause before the panel and then announce the
 * result.
 */
#include "game/race/flow/DragCompletedCollider.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/race/flow/DragLevelManager.h"
#include "game/race/opponent/AICarMovement.h"
#include "game/race/physical/DragCarController.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"
#include "game/services/analytics/AnalyticsDataContainer.h"

namespace tarnline {
namespace {

constexpr float coastSeconds = 3;
constexpr float fadeSeconds = 2;
constexpr float runOutSeconds = 2.4f;
constexpr float panelDelay = 0.5f;

}  // namespace

CONTENT_TYPE(DragCompletedCollider);

void DragCompletedCollider::OnEnable() {
    Listen(OnInterstitialClosed, &DragCompletedCollider::InterstitialClosedAction);
}

void DragCompletedCollider::Start() {
    if (FinishLines.empty()) return;
    const bool master = LeagueManager::instance->currentLeague->League == Leagues::Master;
    // The second line is for the Master league, and the first serves if there is no second.
    FinishLines[master && FinishLines.size() > 1 ? 1 : 0]->SetActive(true);
}

void DragCompletedCollider::OnTriggerEnter(Collider& other) {
    if (const auto opponent = other.GetComponentInParent<AICarMovement>()) {
        opponent->StartStopCarRoutine(coastSeconds);
        dragCars.push_back(opponent);
    }

    const Handle<DragCarMovement> player = other.GetComponentInParent<PlayerCarMovement>();
    // A car can enter with more than one collider. Once the player is in the list, further
    // contacts are ignored, so the result is announced once.
    if (!player || std::ranges::count(dragCars, player) > 0) return;
    dragCars.push_back(player);
    player->StartStopCarRoutine(coastSeconds);
    EventManager::instance->DragLevelEnd();
    // If the opponent was listed before the player, the front is not the player and the race is
    // lost.
    StartCoroutine(dragCars.front() == player ? WinRoutine() : FailRoutine());
}

void DragCompletedCollider::CheckLevelEnd() {
    // Here the first car in the list wins the race for the player if it is a DragCarController. An
    // empty list decides nothing.
    if (!cars.empty()) StartCoroutine(cars.front().As<DragCarController>() ? WinRoutine() : FailRoutine());
}

// The next scene brings the volume back.
Routine DragCompletedCollider::FadeOut() {
    UIEventManager::instance->ChangeScreen(UIScreenType::Null);
    tween::To(this, &AudioListener::Volume, &AudioListener::SetVolume, 0, fadeSeconds);
    // This wait is longer than the fade, so the sound is gone before the routine goes on.
    co_await Seconds(runOutSeconds);
}

Routine DragCompletedCollider::AwaitInterstitial() {
    interstitialClosed = true;
    co_await WaitUntil([this] { return interstitialClosed; });
    interstitialClosed = false;
}

Routine DragCompletedCollider::WinRoutine() {
    co_await FadeOut();
    AnalyticsDataContainer::ValueChanged(DataTypes::AdType, "raceWin_Interstitial");
    co_await AwaitInterstitial();
    co_await Seconds(panelDelay);

    // The panel shows both times. The tutorial's opponent is far behind, and is not waited for.
    if (DragNewTutorialManager::GetTutorialStatus()) {
        co_await WaitUntil([this] { return dragCars.size() >= 2; });
    } else {
        // The opponent is brought to a stop at once, wherever it is on the track.
        FindObjectOfType<AICarMovement>()->StartStopCarRoutine(0);
    }
    DragLevelManager::RaceWin();
    EventManager::instance->SendHapticPulse(HapticType::Success);
    EventManager::instance->LevelComplete();
}

// There is no wait for a second car, because a loss means that another one has already crossed.
Routine DragCompletedCollider::FailRoutine() {
    co_await FadeOut();
    co_await AwaitInterstitial();
    co_await Seconds(panelDelay);
    EventManager::instance->GameOver();
}

}  // namespace tarnline
