// Moving between leagues as the event map does, for the leagues that a journey has opened with `seed`.

#include "drive/Vocabulary.h"
#include "game/economy/leagues/LeagueManager.h"
#include "game/economy/leagues/LeagueSettings.h"

namespace tarnline::drive {
namespace {

/// The move, its half-second delay and the swap of the car.
constexpr double settleSeconds = 2;

const Command enterLeague("enter-league", [](Words& words) -> Action {
    const int id = static_cast<int>(words.Number("a league's id"));
    return [id](Driver& driver) {
        driver.Start();
        if (!LeagueManager::instance) throw Failure("there is no league manager");
        if (!LeagueManager::instance->FindLeague(id)) throw Failure(fmt::format("no league has the id {}", id));
        LeagueManager::instance->LoadSpecificLeague(id);
        const auto arrived = [id] {
            return LeagueManager::CurrentLeagueID() == id && LeagueManager::instance->currentLeague->LeagueID == id;
        };
        if (!driver.WaitUntil(arrived, settleSeconds)) throw Failure(fmt::format("the league {} did not load", id));
        driver.Wait(settleSeconds);
    };
});

}  // namespace
}  // namespace tarnline::drive
