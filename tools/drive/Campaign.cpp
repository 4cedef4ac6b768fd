/*
 * Plays the game through a driver until the wanted leagues are done, and reports the time, races
 * and wins that each took. One loop walks the chain of leagues, and within it another lets the
 * player act until the league's status turns false. The time of the last win outlives a league, so
 * the patience and the longest wait run on across the change to the next.
 */
#include "drive/Campaign.h"

#include <nlohmann/json.hpp>

#include "drive/FairPlayer.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline::drive {
namespace {

using Report = nlohmann::ordered_json;

/// This long without a win, the player is stuck.
constexpr double patienceMinutes = 60;

double Rounded(double minutes) {
    return std::round(minutes * 10) / 10;
}

class Climb {
public:
    explicit Climb(const DriverSetup& setup) : driver(setup) {}

    Report Run(std::optional<int> leagueCount) {
        while (!driver.IsRunning() || !LeagueManager::instance) Act();
        Report leagues = Report::array();
        Handle<LeagueSettings> league = LeagueManager::instance->allLeagues.front();
        // With no count given, an empty optional differs from every size, so the climb runs to the
        // end of the chain, and the check after the loop is false too.
        for (; league && std::ssize(leagues) != leagueCount; league = league->nextLeague) {
            leagues.push_back(ReachGoal(*league));
        }
        if (leagueCount > std::ssize(leagues))
            throw Failure(fmt::format("the ladder has only {} leagues", leagues.size()));
        driver.Quit();
        return {{"finished", true}, {"first_race_minutes", Rounded(firstRace.value_or(0))}, {"leagues", leagues}};
    }

private:
    double Minutes() const { return driver.SecondsPlayed() / 60; }

    std::optional<bool> Act() {
        if (Minutes() - lastWin > patienceMinutes) {
            throw Failure(fmt::format("no win for {} minutes; see {}", patienceMinutes,
                                      driver.TakePicture("campaign-stuck").string()));
        }
        return player.Act();
    }

    Report ReachGoal(const LeagueSettings& league) {
        const double start = Minutes();
        double longestWait = 0;
        int races = 0;
        int wins = 0;
        while (league.GetLeagueStatus()) {
            const double before = Minutes();
            const std::optional<bool> won = Act();
            if (!won) continue;
            // Taken before the act, so the time that the first race itself lasts is left out.
            if (!firstRace) firstRace = before;
            ++races;
            if (!*won) continue;
            ++wins;
            // Wins at minutes 10 and 25 make a wait of 15, whatever was lost in between.
            longestWait = std::max(longestWait, Minutes() - std::exchange(lastWin, Minutes()));
        }
        return {{"name", league.LeagueNameForAnalytics},
                {"minutes", Rounded(Minutes() - start)},
                {"races", races},
                {"wins", wins},
                {"longest_wait_minutes", Rounded(longestWait)}};
    }

    // Must stay above the player, which is constructed from it.
    Driver driver;
    FairPlayer player{driver};
    std::optional<double> firstRace;
    double lastWin = 0;
};

}  // namespace

Report Campaign(const DriverSetup& setup, std::optional<int> leagueCount) {
    return Climb(setup).Run(leagueCount);
}

}  // namespace tarnline::drive
