/*
 * Shows a window of five races around the player's progress. Loading a league caches where its cup
 * belongs and which sprite to use, and then SetBoxStatus redraws all the boxes from the number of
 * races won.
 */
#include "game/economy/progress/ProgressionUIController.h"

#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/progress/ProgressionBox.h"

namespace tarnline {

CONTENT_TYPE(ProgressionUIController);

void ProgressionUIController::Describe(Fields& fields) {
    fields("progressionBoxes", progressionBoxes);
}

void ProgressionUIController::Awake() {
    if (!instance) instance = this;
}

void ProgressionUIController::OnEnable() {
    Listen(EventManager::OnLeagueLoaded, &ProgressionUIController::OnLeagueLoaded);
    Listen(EventManager::OnProgressionUIChanged, &ProgressionUIController::SetBoxStatus);
}

void ProgressionUIController::OnLeagueLoaded() {
    const LeagueSettings& league = *LeagueManager::instance->currentLeague;
    isAvailableNextLeague = static_cast<bool>(league.nextLeague);
    // Race numbers start at 1, so 0 matches no box.
    nextLeagueProgressId = isAvailableNextLeague ? league.beatCarForNextLevel : 0;
    nextLeagueCupSprite = isAvailableNextLeague ? league.nextLeague->LeagueIcon : nullptr;
    SetBoxStatus(league.LeagueProgressLevel());
}

void ProgressionUIController::SetBoxStatus(int l) {
    // The window starts at a multiple of five. With l = 7 it starts from 5, so the boxes read 6 to
    // 10: 6 and 7 complete, 8 current, 9 and 10 plain. With l = 5 the strip has already moved on
    // to 6 to 10.
    for (int race = l - l % boxCount; const auto& box : progressionBoxes) {
        const std::string number = std::to_string(++race);
        box->ClearCups();
        if (race <= l) {
            box->SetComplete(number);
        } else if (race == l + 1) {
            box->SetCurrent(number);
        } else {
            box->SetDefault(number);
        }
        // Comes after the state, because SetNextLeagueIcon reads the scale that the state has set.
        if (isAvailableNextLeague && race == nextLeagueProgressId) box->SetNextLeagueIcon(nextLeagueCupSprite);
    }
}

void ProgressionUIController::ActivateProgression() {
    LeagueSettings& league = *LeagueManager::instance->currentLeague;
    league.SetLeagueProgressLevel(league.LeagueProgressLevel() + 1);
    SetBoxStatus(league.LeagueProgressLevel());
}

void ProgressionUIController::NextRaceForDebug() {
    SetBoxStatus(LeagueManager::instance->currentLeague->LeagueProgressLevel());
}

}  // namespace tarnline
