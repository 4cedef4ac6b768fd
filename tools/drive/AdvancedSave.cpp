#include "drive/AdvancedSave.h"

#include <fmt/format.h>
#include <unistd.h>

#include "drive/Controls.h"
#include "drive/FairPlayer.h"
#include "game/core/events/UIEventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline::drive {
namespace {

/// Main leagues whose goal has been reached. A fair player takes about an hour of play for them.
constexpr int leaguesWon = 6;
constexpr double climbLimitMinutes = 4 * 60;
constexpr uint64_t climberSeed = 7;
constexpr std::string_view eventLeague = "DynoCard";
constexpr double eventMinutes = 8;
constexpr double awayHours = 30;
constexpr double screenLimitSeconds = 10;

bool IsOn(UIScreenType screen) {
    return UIEventManager::instance && UIEventManager::instance->GetCurrentScreen() == screen;
}

void PlayUntil(Driver& driver, FairPlayer& player, const std::function<bool()>& done, double limitMinutes,
               std::string_view goal) {
    const double limit = driver.SecondsPlayed() + limitMinutes * 60;
    while (!driver.IsRunning() || !LeagueManager::instance || !done()) {
        if (driver.SecondsPlayed() > limit) {
            throw Failure(fmt::format("the climb for the advanced save did not {} in {} minutes", goal, limitMinutes));
        }
        std::ignore = player.Act();
    }
}

void Expect(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
    if (!driver.WaitUntil(condition, screenLimitSeconds)) throw Failure(fmt::format("the save's climb: {}", what));
}

/// Opens the first event league by touch, with tickets or adverts, and plays in it a while.
void PlayAnEventLeague(Driver& driver, FairPlayer& player) {
    const std::string unlock = fmt::format("{}/UnlockEvent", eventLeague);
    const std::string start = fmt::format("{}/StartEvent", eventLeague);
    PlayUntil(
        driver, player, [] { return CanTap("EventMapButton"); }, 5, "reach the event map");
    driver.Tap(TouchPoint("EventMapButton"));
    Expect(
        driver, [] { return IsOn(UIScreenType::EVENTMAP_LEAGUES); }, "the event map did not open");
    while (!CanTap(start)) {
        Expect(
            driver, [&] { return CanTap(unlock) || CanTap("AdvertDone") || CanTap(start); },
            "the event league can be neither unlocked nor started");
        if (CanTap("AdvertDone")) {
            driver.Tap(TouchPoint("AdvertDone"));
        } else if (CanTap(unlock)) {
            driver.Tap(TouchPoint(unlock));
        }
        driver.Wait(1);
    }
    driver.Tap(TouchPoint(start));
    Expect(
        driver, [] { return LeagueManager::IsEventLeague() && IsOn(UIScreenType::GAME); },
        "the event league did not open");
    const double until = driver.SecondsPlayed() + eventMinutes * 60;
    PlayUntil(
        driver, player, [&] { return driver.SecondsPlayed() > until; }, eventMinutes + 5, "play the event");
    PlayUntil(
        driver, player, [] { return CanTap("PreviousLeague"); }, 5, "find the way home");
    driver.Tap(TouchPoint("PreviousLeague"));
    Expect(
        driver, [] { return !LeagueManager::IsEventLeague(); }, "the way home from the event league is shut");
}

}  // namespace

void EnsureAdvancedSave(const std::filesystem::path& folder) {
    if (std::filesystem::exists(folder)) return;
    // Built aside and moved in whole, so that runs side by side never start from half of it.
    const std::filesystem::path building =
        folder.parent_path() / fmt::format("{}.building{}", folder.filename().string(), ::getpid());
    std::filesystem::remove_all(building);
    std::filesystem::create_directories(building);
    {
        Driver driver({.seed = climberSeed, .dataFolder = building});
        FairPlayer player(driver);
        PlayUntil(
            driver, player, [] { return LeagueManager::AvailableMaxLeagueID() >= leaguesWon; }, climbLimitMinutes,
            fmt::format("win {} leagues", leaguesWon));
        PlayAnEventLeague(driver, player);
        // Days away pile up earnings, which the player collects on the way back.
        driver.Pause(awayHours * 3600);
        PlayUntil(
            driver, player, [] { return IsOn(UIScreenType::GAME); }, 5, "come back to the garage");
        driver.Quit();
    }
    std::error_code error;
    std::filesystem::rename(building, folder, error);
    // Another run finished first: its save is as good.
    if (error) std::filesystem::remove_all(building);
}

}  // namespace tarnline::drive
